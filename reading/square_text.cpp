/*
 * Writes a square's values 1 to 9, three to a row, as text or JSON.
 */
#include "reading/square_text.h"

namespace reading {

std::vector<std::string> SquareRows(const numerology::Square& square) {
  std::vector<std::string> rows;
  for (int row = 0; row < 3; ++row) {
    std::string line = "   ";
    // Row 1 covers 4 to 6: holding only 5, it shows - 5 -.
    for (int k = 3 * row + 1; k <= 3 * row + 3; ++k) {
      line += ' ';
      line += square[k] ? static_cast<char>('0' + k) : '-';
    }
    rows.push_back(line);
  }
  return rows;
}

std::string SquareCells(const numerology::Square& square) {
  std::string cells = "[";
  for (int k = 1; k <= 9; ++k) {
    // 1, 4 and 7 start a row; 4 and 7 also close the one before.
    if (k % 3 == 1) cells += k > 1 ? "], [" : "[";
    if (k % 3 != 1) cells += ", ";
    cells += square[k] ? std::to_string(k) : "null";
  }
  return cells + "]]";
}

}  // namespace reading
