#include "numerology/birth_date.h"

#include "numerology/reduce.h"

namespace numerology {

std::int16_t DateNumber(const PersonRecord& person) {
  // Day, month and year of dd/mm/aaaa; the separators at 5 and 8 are never looked at.
  constexpr int kPositions[] = {3, 4, 6, 7, 9, 10, 11, 12};
  std::int32_t sum = 0;
  for (int position : kPositions) sum += static_cast<std::int32_t>(person.BirthDate[position]) - '0';
  return ReduceNumber(sum);
}

}  // namespace numerology
