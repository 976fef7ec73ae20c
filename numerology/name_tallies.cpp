/*
 * Turns the letters of the name into sums through kLetterValue. NameNumber goes first: it leaves
 * the total that ConsonantValue subtracts from, while VowelValue adds up from the name alone.
 */
#include "numerology/name_tallies.h"

#include "numerology/letter_values.h"
#include "numerology/reduce.h"

namespace numerology {

std::int16_t NameNumber(PersonRecord& person) {
  // Only the total restarts; DigitCount keeps growing, so a second call without ResetPerson counts
  // the letters twice.
  person.LetterTotal = 0;
  for (int i = 1; i <= person.NameLength; ++i) {
    const std::uint8_t value = kLetterValue[person.Name[i]];
    if (value == 0) continue;
    person.LetterTotal = static_cast<std::int16_t>(person.LetterTotal + value);
    ++person.DigitCount[value];
  }
  return ReduceNumber(person.LetterTotal);
}

std::int16_t ConsonantValue(const PersonRecord& person) {
  std::int16_t value = person.LetterTotal;
  for (int i = 1; i <= person.NameLength; ++i)
    if (IsVowel(person.Name[i])) value = static_cast<std::int16_t>(value - kLetterValue[person.Name[i]]);
  return value;
}

std::int16_t VowelValue(const PersonRecord& person) {
  std::int16_t value = 0;
  for (int i = 1; i <= person.NameLength; ++i)
    if (IsVowel(person.Name[i])) value = static_cast<std::int16_t>(value + kLetterValue[person.Name[i]]);
  return value;
}

}  // namespace numerology
