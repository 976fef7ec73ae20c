#include "numerology/reduce.h"

namespace numerology {

std::int16_t ReduceNumber(std::int32_t x) {
  if (x == 22 || x == 11) return static_cast<std::int16_t>(x);
  std::int32_t hundreds = 0;
  if (x > 100) {  // 100 itself goes through the tens part as 10
    hundreds = x / 100;
    x -= 100 * hundreds;
  }
  const std::int32_t tens = x / 10;
  const std::int32_t units = x - 10 * tens;
  const std::int32_t sum = hundreds + tens + units;
  if (sum < 10 || sum == 22 || sum == 11) return static_cast<std::int16_t>(sum);
  // One second pass only: a result of 10 or more is returned as it is.
  return static_cast<std::int16_t>(sum / 10 + (sum - 10 * (sum / 10)));
}

}  // namespace numerology
