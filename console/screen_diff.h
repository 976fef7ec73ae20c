// What a display was last brought to, and what brings it to the next screen: bytes for a
// terminal, the rows that changed for a display of cells. Either forgets it when the window's
// size changes, since a window resized unannounced may show anything.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/renderer.h"
#include "console/screen.h"

namespace console {

class ByteDiff {
 public:
  // The bytes that bring a window of `size` to `screen`: only what changed, all of it when what
  // the window shows is not known; "" when nothing changed.
  std::string Next(const Screen& screen, WindowSize size, const Capabilities& caps);
  void Forget() { shown_.reset(); }

 private:
  std::optional<Painted> shown_;
  std::optional<WindowSize> drawn_for_;
};

// What a display of cells is to write.
struct CellChange {
  std::optional<Screen> before;            // what it shows; nothing when unknown, so all of it
  std::array<bool, Screen::kRows> rows{};  // [row - 1]: the row's cells differ from `before`
  bool row_changed(int row) const { return rows[static_cast<std::size_t>(row - 1)]; }
};

class CellDiff {
 public:
  // What brings a window of `size` to `screen`; nothing when it shows the same cells and cursor
  // already (a change of the current colours alone shows nowhere).
  std::optional<CellChange> Next(const Screen& screen, WindowSize size);
  void Forget() { shown_.reset(); }

 private:
  std::optional<Screen> shown_;
  std::optional<WindowSize> drawn_for_;
};

}  // namespace console
