// The letter values of the name: its total, its counts per value, consonants and vowels.
#pragma once

#include <cstdint>

#include "numerology/person_record.h"

namespace numerology {

// Sets LetterTotal, adds to DigitCount and returns the temperament number.
std::int16_t NameNumber(PersonRecord& person);
// LetterTotal less the values of the vowels; NameNumber must have run on the same name.
std::int16_t ConsonantValue(const PersonRecord& person);
std::int16_t VowelValue(const PersonRecord& person);

}  // namespace numerology
