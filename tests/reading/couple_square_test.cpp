#include "numerology/couple_square.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pages/couple_page.h"
#include "reading/couple_text.h"
#include "reading/typed_entry.h"
#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

std::string Digits(const numerology::Square& square) {
  std::string out;
  for (int k = 1; k <= 9; ++k) out += square[k] ? static_cast<char>('0' + k) : '-';
  return out;
}

// A cell is the couple's when either name holds its value, whatever the other holds.
TEST(CoupleSquare, TheCellsOfEitherName) {
  struct Case {
    std::string_view first;
    std::string_view second;
    std::string square;  // the couple's cells 1 to 9, a hyphen for a blank one
    std::vector<int> missing;
  };
  const Case cases[] = {
      // Disjoint: JUAN PEREZ holds 1 3 5 7 8 9, BOB only 2 6.
      {"JUAN PEREZ", "BOB", "123-56789", {4}},
      {"BOB", "JUAN PEREZ", "123-56789", {4}},
      // The same name twice gives that name's own square.
      {"JUAN PEREZ", "JUAN PEREZ", "1-3-5-789", {2, 4, 6}},
      // One name empty, or with no letter that counts: the other's square alone.
      {"", "MARIA LOPEZ GARCIA", "1-3456789", {2}},
      {"maria lopez", "", "---------", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // Together they complete what neither completes alone.
      {"JUAN PEREZ", "TOMAS DOMINGO", "123456789", {}},
      {"ABC", "DEFGHI", "123456789", {}},
  };
  for (const Case& c : cases) {
    const numerology::Together together =
        numerology::TogetherOf({reading::TallyName(c.first), reading::TallyName(c.second)});
    EXPECT_EQ(Digits(together.square), c.square) << c.first << " + " << c.second;
    EXPECT_EQ(together.missing, c.missing) << c.first << " + " << c.second;
  }
}

// A name counts in the couple exactly as in the single reading: the same letters, and only
// the 50 characters the record keeps.
TEST(CoupleSquare, ANameCountsAsInTheSingleReading) {
  const std::string fifty_blanks(50, ' ');
  const std::string names[] = {"JUAN PEREZ", "NUÑEZ", "Ana ROSA", "JO\tSÉ", "", fifty_blanks + "ABCDEFGHI"};
  for (const std::string& name : names) {
    const auto alone = reading::WorkOut(name, "25/12/1960");
    const auto tallied = reading::TallyName(name);
    EXPECT_EQ(tallied.DigitCount, alone.DigitCount) << name;
  }
  EXPECT_EQ(Digits(numerology::SquareOf(reading::TallyName(fifty_blanks + "ABCDEFGHI").DigitCount)),
            "---------");
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    if (word != "║") words.push_back(word);
  return words;
}

// Below the squares, --pareja says what the page says there: the same statements, then the
// same sentence, only wrapped to another width.
TEST(CoupleText, SaysWhatThePageSaysBelowTheSquares) {
  for (const char* second : {"BOB", "TOMAS DOMINGO"}) {
    const numerology::Couple couple{reading::TallyName("JUAN PEREZ"), reading::TallyName(second)};
    testing_support::PageStage stage;
    stage.keys.Type("x");
    pages::ShowCoupleSquare(stage.console, couple);
    std::string shown;
    for (int row = 18; row < console::Screen::kRows; ++row)
      shown += testing_support::RowText(stage.screen(), row) + "\n";
    const std::string text = reading::CouplePlainText(couple);
    // The last two blocks: the statements, and the sentence.
    const std::size_t below = text.rfind("\n\n", text.rfind("\n\n") - 1);
    ASSERT_NE(below, std::string::npos) << text;
    EXPECT_EQ(Words(text.substr(below)), Words(shown)) << text << "\n" << shown;
  }
}

}  // namespace
