// The bytes that make a terminal show the cell model: only what changed since the last frame.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "console/screen.h"

namespace console {

// The terminal's control strings, already looked up (see terminfo.h). Positions are 0-based.
struct Capabilities {
  int colors = 0;  // 8, 16, 256 ...; below 8 no colour at all
  std::string clear, sgr0, bold;
  std::function<std::string(int row, int column)> cup;
  std::function<std::string(int columns)> cuf;  // may be empty
  std::array<std::string, 16> setaf;            // by terminal colour; empty where absent
  std::array<std::string, 8> setab;
  bool bce = false;  // erases fill with the current background; without it they are no use here
  std::string el;    // erase to the end of the row; may be empty
  std::function<std::string(int columns)> ech;  // erase characters; may be empty
  // Auto margins without the newline glitch (am, no xenl): a glyph written into the last column
  // takes the cursor to the next row at once, and in the last row scrolls the screen. The
  // bottom-right cell then goes with margins off, else by inserting, else it is left as it is.
  bool am = false, xenl = false;
  std::string rmam, smam;  // margins off and on; may be empty
  std::string ich1;        // insert one blank (ich1, or ich of 1); may be empty
  std::string smir, rmir;  // insert mode on and off; may be empty
};

// A window's size in cells.
struct WindowSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The attributes the terminal writes with; -1 is the terminal's default colour.
struct Pen {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// What the terminal shows after a frame: the model, the pen and the cursor (0-based; a column
// of 80 means past the last cell, where only a carriage return or an absolute move is safe).
struct Painted {
  Screen screen;
  Pen pen;
  int row = 0;
  int column = 0;
};

struct ByteUpdate {
  std::string bytes;
  Painted after;
};

// The pen a cell needs on a terminal with `colors` colours (bold stands in for bright with 8).
Pen PenFor(Colour colour, int colors);

// From what the terminal shows (nullopt: unknown, so clear first) to `next`, the cursor left
// where the model's cursor is, in a window of `window` (at least 80x25; its last column and row
// matter where writing there wraps at once). With bce, runs of blanks may go as erases, and a
// clear to the most common background is tried when many cells turn blank; the shorter frame is
// kept.
ByteUpdate Render(const std::optional<Painted>& before, const Screen& next, const Capabilities& caps,
                  WindowSize window = {Screen::kRows, Screen::kColumns});

}  // namespace console
