// Reduction of a whole number to a key number, letting 11 and 22 through.
#pragma once

#include <cstdint>

namespace numerology {

std::int16_t ReduceNumber(std::int32_t x);

}  // namespace numerology
