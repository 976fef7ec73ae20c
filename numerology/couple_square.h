// The Saturn square of two people at once: a cell is the couple's when either name holds its
// value, so together they may complete what neither completes alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "numerology/person_record.h"

namespace numerology {

// A name's counts per value, as PersonRecord.DigitCount: indexed 1 to 9, entry 0 unused.
using DigitCounts = std::array<std::int16_t, 10>;

// Whether each cell holds its digit, indexed 1 to 9 as DigitCounts; entry 0 is always false.
using Square = std::array<bool, 10>;

// The two people of a couple's run, each with the letter tallies of the name.
struct Couple {
  PersonRecord first;
  PersonRecord second;
};

// One name's square: the cells of the values it holds at least once.
Square SquareOf(const DigitCounts& counts);

// The cells either name holds.
Square CoupleSquare(const DigitCounts& first, const DigitCounts& second);

// The values of the blank cells, ascending; empty when the square is complete.
std::vector<int> MissingValues(const Square& square);

// The couple's square and its blank cells, worked out once for whatever shows them.
struct Together {
  Square square;
  std::vector<int> missing;  // empty when together they complete the square
};
Together TogetherOf(const Couple& couple);

}  // namespace numerology
