/*
 * Reduces letter counts to nine present-or-absent cells, for one name or for two joined, and lists
 * the cells left blank.
 */
#include "numerology/couple_square.h"

namespace numerology {

Square SquareOf(const DigitCounts& counts) {
  Square square{};
  for (int k = 1; k <= 9; ++k) square[k] = counts[k] != 0;
  return square;
}

Square CoupleSquare(const DigitCounts& first, const DigitCounts& second) {
  Square square{};
  for (int k = 1; k <= 9; ++k) square[k] = first[k] != 0 || second[k] != 0;
  return square;
}

std::vector<int> MissingValues(const Square& square) {
  std::vector<int> missing;
  for (int k = 1; k <= 9; ++k)
    if (!square[k]) missing.push_back(k);
  return missing;
}

Together TogetherOf(const Couple& couple) {
  Together together{CoupleSquare(couple.first.DigitCount, couple.second.DigitCount), {}};
  // Read from the square just stored, so the list matches those cells.
  together.missing = MissingValues(together.square);
  return together;
}

}  // namespace numerology
