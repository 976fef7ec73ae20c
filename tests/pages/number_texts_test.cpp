#include "pages/number_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Golden;
using testing_support::PageStage;
using testing_support::RowText;
using testing_support::ScreenIs;

// The key numbers that have a text; the words themselves are in the goldens number_text_<n>.
constexpr int kWithText[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};

// Set flush: indented by four, every line but the last as wide as the first, widened by
// doubling blanks and never by longer runs, and the last ending in the text's polarity.
void ExpectShape(int number) {
  SCOPED_TRACE("text of " + std::to_string(number));
  const auto lines = pages::NumberTextLines(number);
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i].utf8();
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": \"" + std::string(line) + "\"");
    EXPECT_TRUE(line.starts_with("    ") && line[4] != ' ');
    EXPECT_NE(line.back(), ' ');
    EXPECT_EQ(line.substr(4).find("   "), std::string_view::npos);
    if (i + 1 < lines.size()) {
      EXPECT_EQ(lines[i].columns(), lines.front().columns());
    }
  }
  const std::string_view last = lines.back().utf8();
  EXPECT_TRUE(last.ends_with(" Número Positivo.") || last.ends_with(" Número Negativo.")) << last;
}

TEST(NumberTexts, ShapeOfEachText) {
  for (int number : kWithText) ExpectShape(number);
}

// A line that ends in a hyphen is finished by the next one, which then starts in lower case.
TEST(NumberTexts, HyphenatedWordsContinueOnTheNextLine) {
  for (int number : kWithText) {
    const auto lines = pages::NumberTextLines(number);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (!lines[i].utf8().ends_with("-")) continue;
      const char next = lines[i + 1].utf8()[4];
      EXPECT_TRUE(next >= 'a' && next <= 'z') << number << ", line " << i + 2 << ": " << lines[i + 1].utf8();
    }
  }
}

// Each text from row 10 down, the cursor behind its last character, nothing else written.
TEST(ShowNumberText, WritesEachTextFromRow10AndStopsBehindItsLastLine) {
  for (int number : kWithText) {
    PageStage stage;
    stage.console.MoveCursor(1, 10);
    pages::ShowNumberText(stage.console, number);
    const std::string name = "number_text_" + std::to_string(number);
    EXPECT_TRUE(ScreenIs(stage.screen(), Golden{name})) << name;
  }
}

void ExpectNothingWritten(int n) {
  SCOPED_TRACE("number " + std::to_string(n));
  PageStage stage;
  // From column 7 a bare return to column 1 would be noticed; from column 1 it would not.
  stage.console.MoveCursor(7, 10);
  pages::ShowNumberText(stage.console, n);
  EXPECT_TRUE(pages::NumberTextLines(n).empty());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(stage.screen(), row), "") << "row " << row;
  EXPECT_EQ(stage.screen().cursor_column(), 7);
  EXPECT_EQ(stage.screen().cursor_row(), 10);
}

TEST(ShowNumberText, NothingForANumberWithoutAText) {
  // A lookup by absolute value would wrongly find -1, -2, -11 and -22. The list also takes in the
  // limits of 16 bits, and the second loop covers the gap between 11 and 22.
  for (int n : {0, 10, 23, 33, 44, -1, -2, -11, -13, -22, 32767, -32768}) ExpectNothingWritten(n);
  for (int n = 12; n <= 21; ++n) ExpectNothingWritten(n);
}

}  // namespace
