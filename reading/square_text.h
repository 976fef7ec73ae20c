// A Saturn square written out: as the plain text's rows and as the JSON's cells.
#pragma once

#include <string>
#include <vector>

#include "numerology/couple_square.h"

namespace reading {

// Three rows of three cells, left to right and top to bottom as on the page: the digit of a
// held value, a hyphen for a blank cell.
std::vector<std::string> SquareRows(const numerology::Square& square);

// The same as a JSON array of three arrays of three, a digit or null each.
std::string SquareCells(const numerology::Square& square);

}  // namespace reading
