// The model's cells as the Windows console's screen buffer takes them, with no Windows header, so
// that it is built and tested anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/code_page.h"
#include "console/screen.h"

namespace windows {

// A CHAR_INFO's two fields: a UTF-16 character and the attribute word.
struct ConsoleCell {
  char16_t ch = u' ';
  std::uint16_t attributes = 0;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

// The code page byte as its glyph, every one of which is in the Basic Multilingual Plane, and the
// colour byte as the attribute: the console's colour bits are the PC text attribute's.
constexpr ConsoleCell CellFor(console::Cell cell) {
  return ConsoleCell{static_cast<char16_t>(cp437::kGlyphs[cell.ch]), cell.colour};
}

// Cells [first, end) of a 0-based row.
struct Span {
  int row = 0;
  int first = 0;
  int end = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// What to write to take a display from `before` to `after`: in each row that changed, from its
// first changed cell to its last; every row whole when what the display shows is not known.
std::vector<Span> ChangedSpans(const std::optional<console::Screen>& before, const console::Screen& after);

}  // namespace windows
