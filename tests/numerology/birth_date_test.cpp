#include "numerology/birth_date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/code_page.h"
#include "numerology/person_record.h"

namespace {

// BirthDate as the entry stores a date line (UTF-8 here, code page bytes in the record): the
// end of the name line at 1 and 2, the typed characters from 3, and the line's own carriage
// return and line feed behind a short date, as far as position 12; 13 to 15 stay blank.
numerology::PersonRecord WithDate(std::string_view typed) {
  std::string stored = "\r\n";
  for (std::size_t at = 0; at < typed.size();)
    stored += static_cast<char>(*cp437::ByteFor(*cp437::DecodeUtf8(typed, at)));
  stored = (stored + "\r\n").substr(0, 12);
  numerology::PersonRecord person{};
  numerology::ResetPerson(person);
  for (std::size_t i = 0; i < stored.size(); ++i)
    person.BirthDate[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(stored[i]);
  return person;
}

TEST(DateNumber, DatesAsTyped) {
  struct Case {
    std::string_view typed;
    std::int16_t destiny;
  };
  const Case cases[] = {
      {"25/12/1960", 8},
      {"01/01/1970", 1},
      {"29/09/1998", 11},
      {"10/10/1982", 22},
      {"31/12/1999", 8},
      {"01/01/2000", 4},
      {"99/99/9999", 9},
      {"00/00/0000", 0},
      {"25-12-1960", 8},
      {"25.12.1960", 8},
      {"1/1/1960", -13},
      {"25/12/60", -12},
      // Nine characters: the carriage return falls on 12 alone, for a sum of -19.
      {"01/1/1960", -10},
      // A capital A counts 17, so eight make 136.
      {"AA/AA/AAAA", 1},
      // 4 x 42 + 31 = 199, whose first sum 19 gives 10.
      {"ZZ/ZZ/9994", 10},
      // Bytes above 127 count unsigned: 2 x 117 + 19 = 253.
      {"ÑÑ/12/1960", 1},
  };
  for (const Case& c : cases) {
    numerology::PersonRecord person = WithDate(c.typed);
    EXPECT_EQ(numerology::DateNumber(person), c.destiny) << "date \"" << c.typed << "\"";
  }
}

// The two line-end bytes, the separators and the unused tail are never looked at.
TEST(DateNumber, UnexaminedPositionsChangeNothing) {
  numerology::PersonRecord person = WithDate("25/12/1960");
  for (int position : {1, 2, 5, 8, 13, 14, 15}) person.BirthDate[position] = 0xFF;
  EXPECT_EQ(numerology::DateNumber(person), 8);
}

}  // namespace
