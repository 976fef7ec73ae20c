/*
 * Keeps the cell grid, the cursor and the current colour in step: Put stores a cell and advances,
 * wrapping through NewLine, which scrolls once the cursor is on the last row. A colour change
 * touches no existing cell; it shows in cells put, cleared or scrolled in afterwards.
 */
#include "console/screen.h"

#include <algorithm>
#include <cstring>

namespace console {

void Screen::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', colour_});
  column_ = 1;
  row_ = 1;
}

void Screen::MoveCursor(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
}

void Screen::SetForeground(int foreground) { colour_ = MakeColour(foreground, Background(colour_)); }

void Screen::SetBackground(int background) { colour_ = MakeColour(Foreground(colour_), background); }

void Screen::Put(std::uint8_t ch) {
  cells_[row_ - 1][column_ - 1] = Cell{ch, colour_};
  if (column_ < kColumns) {
    ++column_;
  } else {
    // The wrap is immediate: a byte put at column 80 of row 25 scrolls, so it ends up in row 24.
    NewLine();
  }
}

void Screen::NewLine() {
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void Screen::ScrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(Cell{' ', colour_});
}

// Most rows of most frames are unchanged; one compare of their bytes skips them.
static_assert(sizeof(Cell) == 2, "cells compared as bytes");
bool SameRow(const Screen& a, const Screen& b, int row) {
  return std::memcmp(&a.at(1, row), &b.at(1, row), sizeof(Cell) * Screen::kColumns) == 0;
}

}  // namespace console
