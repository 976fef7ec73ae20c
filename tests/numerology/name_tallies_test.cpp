#include "numerology/name_tallies.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "console/code_page.h"
#include "numerology/person_record.h"
#include "numerology/reduce.h"

namespace {

// Names are stored as typed, one code page byte a character.
static_assert(cp437::Byte("Ñ") == 165 && cp437::Byte("É") == 144);

using Counts = std::array<std::int16_t, 9>;  // values 1 to 9

// A record as the entry leaves it for `name` (UTF-8), with stale numbers from nowhere in the
// fields NameNumber must set itself.
numerology::PersonRecord Entered(std::string_view name) {
  numerology::PersonRecord person{};
  numerology::ResetPerson(person);
  person.LetterTotal = 777;
  std::int16_t length = 0;
  for (std::size_t at = 0; at < name.size();)
    person.Name[++length] = *cp437::ByteFor(*cp437::DecodeUtf8(name, at));
  person.NameLength = length;
  return person;
}

Counts CountsOf(const numerology::PersonRecord& person) {
  Counts counts{};
  for (int v = 1; v <= 9; ++v) counts[v - 1] = person.DigitCount[v];
  return counts;
}

// What the three operations make of one name.
struct Tallies {
  std::int16_t letter_total;
  std::int16_t temperament;
  Counts counts;
  std::int16_t consonants;
  std::int16_t outer;
  std::int16_t vowels;
  std::int16_t inner;
  friend bool operator==(const Tallies&, const Tallies&) = default;
};

std::ostream& operator<<(std::ostream& out, const Tallies& t) {
  out << "total " << t.letter_total << ", temperament " << t.temperament << ", counts";
  for (std::int16_t n : t.counts) out << ' ' << n;
  return out << ", consonants " << t.consonants << " -> " << t.outer << ", vowels " << t.vowels << " -> "
             << t.inner;
}

// In the pages' order: NameNumber first, since ConsonantValue reads the total it leaves.
Tallies TalliesOf(std::string_view name) {
  numerology::PersonRecord person = Entered(name);
  Tallies t{};
  t.temperament = numerology::NameNumber(person);
  t.letter_total = person.LetterTotal;
  t.counts = CountsOf(person);
  t.consonants = numerology::ConsonantValue(person);
  t.outer = numerology::ReduceNumber(t.consonants);
  t.vowels = numerology::VowelValue(person);
  t.inner = numerology::ReduceNumber(t.vowels);
  return t;
}

TEST(NameTallies, WorkedNames) {
  struct Case {
    std::string name;
    Tallies tallies;
  };
  const Case cases[] = {
      {"JUAN PEREZ", {44, 8, {2, 0, 1, 0, 3, 0, 1, 1, 1}, 30, 3, 14, 5}},
      {"MARIA LOPEZ GARCIA", {83, 11, {4, 0, 2, 1, 1, 1, 2, 1, 4}, 50, 5, 33, 6}},
      {"NUÑEZ", {21, 3, {0, 0, 1, 0, 2, 0, 0, 1, 0}, 13, 4, 8, 8}},
      {"JOSÉ", {8, 8, {2, 0, 0, 0, 0, 1, 0, 0, 0}, 2, 2, 6, 6}},
      {"YOLANDA", {27, 9, {2, 0, 1, 1, 1, 1, 1, 0, 0}, 19, 1, 8, 8}},
      {"Ana ROSA", {18, 9, {3, 0, 0, 0, 0, 1, 0, 0, 1}, 10, 1, 8, 8}},
      {"juan perez", {0, 0, {}, 0, 0, 0, 0}},
      {"", {0, 0, {}, 0, 0, 0, 0}},
      {"áéíóúü ñ 1960-", {0, 0, {}, 0, 0, 0, 0}},
      {std::string(50, 'I'), {450, 9, {0, 0, 0, 0, 0, 0, 0, 0, 50}, 0, 0, 450, 9}},
  };
  for (const Case& c : cases) {
    const Tallies t = TalliesOf(c.name);
    EXPECT_EQ(t, c.tallies) << "name \"" << c.name << "\"";
    EXPECT_EQ(t.consonants + t.vowels, t.letter_total) << "name \"" << c.name << "\"";
  }
}

// Every letter once: the table's values, Y among the consonants, and the count of each value.
TEST(NameTallies, AlphabetGivesEachValueItsLetters) {
  numerology::PersonRecord person = Entered("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(numerology::NameNumber(person), 9);
  EXPECT_EQ(person.LetterTotal, 126);
  EXPECT_EQ(CountsOf(person), (Counts{3, 3, 3, 3, 3, 3, 3, 3, 2}));
  EXPECT_EQ(numerology::VowelValue(person), 1 + 5 + 9 + 6 + 3);
  EXPECT_EQ(numerology::ConsonantValue(person), 126 - 24);
}

TEST(NameTallies, OnlyPositionsUpToNameLengthCount) {
  numerology::PersonRecord person = Entered("ANA");
  for (int i = 4; i <= 50; ++i) person.Name[i] = 'E';
  numerology::NameNumber(person);
  EXPECT_EQ(person.LetterTotal, 7);
  EXPECT_EQ(CountsOf(person), (Counts{2, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(numerology::VowelValue(person), 2);
  EXPECT_EQ(numerology::ConsonantValue(person), 5);
}

// The counts are zeroed once per run by ResetPerson, never by NameNumber.
TEST(NameTallies, NameNumberAddsToTheCountsItFinds) {
  numerology::PersonRecord person = Entered("AB");
  person.DigitCount[1] = 4;
  person.DigitCount[9] = 1;
  numerology::NameNumber(person);
  EXPECT_EQ(CountsOf(person), (Counts{5, 1, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(person.LetterTotal, 3);
}

}  // namespace
