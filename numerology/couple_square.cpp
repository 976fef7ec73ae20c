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

}  // namespace numerology
