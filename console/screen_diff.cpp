/*
 * Works out what a display of cells must redraw by comparing the wanted screen with the copy kept
 * from the previous call.
 */
#include "console/screen_diff.h"

#include <algorithm>
#include <utility>

namespace console {

std::optional<CellChange> CellDiff::Next(const Screen& screen, WindowSize size) {
  // A new size drops the copy, so every row counts as changed and `before` goes out empty.
  if (drawn_for_ != size) shown_.reset();
  drawn_for_ = size;
  CellChange change;
  for (int row = 1; row <= Screen::kRows; ++row)
    change.rows[static_cast<std::size_t>(row - 1)] = !shown_ || !SameRow(*shown_, screen, row);
  const bool cursor_moved = !shown_ || shown_->cursor_column() != screen.cursor_column() ||
                            shown_->cursor_row() != screen.cursor_row();
  if (!cursor_moved && std::none_of(change.rows.begin(), change.rows.end(), [](bool b) { return b; }))
    return std::nullopt;
  change.before = std::exchange(shown_, screen);
  return change;
}

}  // namespace console
