// A Saturn square on the screen: a three-by-three grid of double lines, with the digit of each
// value the square holds in its cell.
#pragma once

#include "console/console.h"
#include "numerology/couple_square.h"

namespace pages {

// The grid's size in cells: three cells of three columns and one row each, and their lines.
inline constexpr int kSquareColumns = 13;
inline constexpr int kSquareRows = 7;

// Draws the grid with its top left corner at (`column`, `row`), the cells of 1 to 3 on its top
// row, left to right.
void DrawSquare(console::Console& console, int column, int row, const numerology::Square& square);

}  // namespace pages
