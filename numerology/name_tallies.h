// The letter values of the name: its total, its counts per value, consonants and vowels.
#pragma once

#include <cstdint>

#include "flow/person_record.h"

namespace numerology {

// Sets LetterTotal, adds to DigitCount and returns the temperament number.
std::int16_t NameNumber(flow::PersonRecord& person);
// LetterTotal less the values of the vowels; NameNumber must have run on the same name.
std::int16_t ConsonantValue(const flow::PersonRecord& person);
std::int16_t VowelValue(const flow::PersonRecord& person);

}  // namespace numerology
