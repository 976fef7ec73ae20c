/*
 * Draws the empty grid first, then puts the digits of the held values into its cells.
 */
#include "pages/square.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pages {
namespace {

constexpr std::array<cp437::Text, kSquareRows> kGrid = {
    "╔═══╦═══╦═══╗", "║   ║   ║   ║", "╠═══╬═══╬═══╣", "║   ║   ║   ║",
    "╠═══╬═══╬═══╣", "║   ║   ║   ║", "╚═══╩═══╩═══╝",
};

}  // namespace

void DrawSquare(console::Console& console, int column, int row, const numerology::Square& square) {
  for (std::size_t line = 0; line < kGrid.size(); ++line) {
    console.MoveCursor(column, row + static_cast<int>(line));
    console.WriteText(kGrid[line]);
  }
  const console::Said table(console, console::WordBlock::Kind::kTable, 3);
  for (int k = 1; k <= 9; ++k) {
    // Advances for blank cells too, so later digits keep their place in the table.
    console.NextCell();
    if (!square[k]) continue;
    // Cells are 4 columns and 2 rows apart: 6 lands at column + 10, row + 3.
    console.MoveCursor(column + 2 + 4 * ((k - 1) % 3), row + 1 + 2 * ((k - 1) / 3));
    console.WriteChar(static_cast<std::uint8_t>('0' + k));
  }
}

}  // namespace pages
