// The one record of the person under analysis, owned by the driver for the whole run.
#pragma once

#include <array>
#include <cstdint>

namespace numerology {

struct PersonRecord {
  // Positions are 1-based, as the pages read them: Name[1] is the first character.
  struct Name50 {
    std::array<std::uint8_t, 50> chars;
    std::uint8_t& operator[](int position) { return chars[position - 1]; }
    std::uint8_t operator[](int position) const { return chars[position - 1]; }
  };
  struct Date15 {
    std::array<std::uint8_t, 15> chars;
    std::uint8_t& operator[](int position) { return chars[position - 1]; }
    std::uint8_t operator[](int position) const { return chars[position - 1]; }
  };

  Name50 Name;
  Date15 BirthDate;
  std::int16_t LetterTotal;
  std::int16_t NameLength;
  std::int16_t Temperament;
  std::int16_t Destiny;
  std::int16_t Final;
  std::int16_t Outer;
  std::int16_t Inner;
  std::uint8_t LastKey;
  std::array<std::int16_t, 10> DigitCount;  // indexed 1 to 9; entry 0 is unused
};

// Blanks Name and BirthDate and zeroes DigitCount; every other field is left as it is.
void ResetPerson(PersonRecord& person);

}  // namespace numerology
