/*
 * Checks the texts for the numbers 1 to 9, 11 and 22, both as stored lines and as printed on the
 * screen. The shape table is compared with what NumberTextLines returns, and the printing tests
 * then use those same lines to predict the rows and the cursor. A number without a text must yield
 * no lines and leave screen and cursor as they were.
 */
#include "pages/number_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::PageStage;
using testing_support::RowText;

// An entry is the outline of a text, not its full wording: the first and last lines are spelled
// out, the others are held to a width. Widths are in screen columns and include the indent of four
// blanks.
struct Shape {
  int number;
  std::size_t lines;
  int full_width;  // every line but the last; for 1 its one other line
  int last_length;
  std::string_view polarity;
  std::string_view first;
  std::string_view last;
};

constexpr std::string_view kPositive = "Número Positivo.";
constexpr std::string_view kNegative = "Número Negativo.";

// An edit to a text must be matched here. For 8, the last line is the indent, "no.", a blank and
// the polarity, 4 + 3 + 1 + 16 = 24 columns.
const Shape kShapes[] = {
    {1, 2, 68, 64, kPositive, "    Persona enérgica y trepadora. Suerte en todo, deseo de destacar.",
     "    El uno se considera el centro del Universo. Número Positivo."},
    {2, 4, 75, 26, kNegative, "    Pasividad, es la sintesis del \"flector non fragor\" (me  doblo, pero  no",
     "    ción. Número Negativo."},
    {3, 5, 76, 39, kPositive, "    Brillo, éxito y ductilidad; quien lo posee, tiende a derrochar sus ener-",
     "    conquistará luego. Número Positivo."},
    {4, 7, 76, 33, kNegative, "    La influencia de este número es nefasta, dos mas dos, la destrucción por",
     "    negatividad. Número Negativo."},
    {5, 7, 76, 47, kPositive, "    Sexo, amor, inestabilidad nerviosa, el cinco es una persona hipertensa y",
     "    de agotamientos repetidos. Número Positivo."},
    {6, 4, 76, 68, kNegative, "    Temperamento dificil, callado y terco, persona trabajadora  sin  limite,",
     "    es una persona doméstica y, a menudo, aburrida. Número Negativo."},
    {7, 5, 76, 56, kNegative, "    Quien posee el siete es una persona dada al espiritismo, inclinada hacia",
     "    y de algun modo, consigue deprimir. Número Negativo."},
    {8, 6, 76, 24, kNegative, "    Simbolo de la fuerza, poseerlo supone ser impulsivo y pendenciero, estar",
     "    no. Número Negativo."},
    {9, 5, 76, 69, kPositive, "    La persona que posee este número se inclina hacia metas  superiores,  es",
     "    muchos nueves significa sacrificios y problemas. Número Positivo."},
    {11, 5, 76, 35, kPositive, "    Es un nueve a un nivel elevadísimo, es el misionero, el patriota, el que",
     "    nuevas tareas. Número Positivo."},
    {22, 9, 76, 56, kPositive, "    Sabio entre los sabios, el que posee el veintidos tiene  una  mente  que",
     "    los sabios, le traería mala suerte. Número Positivo."},
};

// The search for three blanks skips the first four characters, because the indent itself would
// match. `full` is false for the last line, which may be shorter and has its length checked in
// ExpectShape.
void ExpectLineShape(const cp437::Text& text, std::size_t index, int full_width, bool full) {
  const std::string_view line = text.utf8();
  SCOPED_TRACE("line " + std::to_string(index + 1) + ": \"" + std::string(line) + "\"");
  EXPECT_TRUE(line.starts_with("    ") && line[4] != ' ');
  EXPECT_NE(line.back(), ' ');
  // Lines are widened by doubling blanks, never by longer runs.
  EXPECT_EQ(line.substr(4).find("   "), std::string_view::npos);
  if (full) {
    // An accented letter is two bytes in UTF-8 but one cell on the screen, so the width comes from
    // columns() and not from size().
    EXPECT_EQ(text.columns(), full_width);
  }
}

void ExpectShape(const Shape& s) {
  SCOPED_TRACE("text of " + std::to_string(s.number));
  const auto lines = pages::NumberTextLines(s.number);
  // ASSERT leaves this helper before front() and back() could touch an empty list; the loop in the
  // calling test still goes on to the next number.
  ASSERT_EQ(lines.size(), s.lines);
  EXPECT_EQ(lines.front().utf8(), s.first);
  EXPECT_EQ(lines.back().utf8(), s.last);
  EXPECT_EQ(lines.back().columns(), s.last_length);
  const std::string_view last = lines.back().utf8();
  // The size test comes first so that the subtraction cannot wrap. In the text of 8 the last line
  // has 25 bytes and the polarity 17, so offset 25 - 17 - 1 = 7 must be the blank after "no.".
  EXPECT_TRUE(last.size() > s.polarity.size() && last.ends_with(s.polarity) &&
              last[last.size() - s.polarity.size() - 1] == ' ');
  for (std::size_t i = 0; i < lines.size(); ++i)
    ExpectLineShape(lines[i], i, s.full_width, i + 1 < lines.size());
}

TEST(NumberTexts, ShapeOfEachText) {
  for (const Shape& s : kShapes) ExpectShape(s);
}

// A line that ends in a hyphen is finished by the next one, which then starts in lower case.
TEST(NumberTexts, HyphenatedWordsContinueOnTheNextLine) {
  for (const Shape& s : kShapes) {
    const auto lines = pages::NumberTextLines(s.number);
    // Written as i + 1 < size(), the bound also holds for an empty list, where size() - 1 would
    // wrap to a huge value.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (!lines[i].utf8().ends_with("-")) continue;
      // Offset 4 is the first byte behind the indent. It must lie between a and z, so a
      // continuation cannot start with an accented letter.
      const char next = lines[i + 1].utf8()[4];
      EXPECT_TRUE(next >= 'a' && next <= 'z')
          << s.number << ", line " << i + 2 << ": " << lines[i + 1].utf8();
    }
  }
  // Two known breaks, so that the loop cannot pass merely because no line ended in a hyphen:
  // "autodestruc-" runs on to "ción" and "repenti-" to "no".
  EXPECT_TRUE(pages::NumberTextLines(2)[2].utf8().ends_with(" autodestruc-"));
  EXPECT_TRUE(pages::NumberTextLines(8)[4].utf8().ends_with(" repenti-"));
}

TEST(ShowNumberText, WritesEachTextFromRow10AndStopsBehindItsLastLine) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE("text of " + std::to_string(s.number));
    PageStage stage;
    stage.console.MoveCursor(1, 10);
    pages::ShowNumberText(stage.console, s.number);
    const auto lines = pages::NumberTextLines(s.number);
    const int last_row = 10 + static_cast<int>(lines.size()) - 1;
    // All 25 rows are read, so a stray write above or below the text shows. The nine lines of 22,
    // for example, end on row 10 + 9 - 1 = 18.
    for (int row = 1; row <= 25; ++row) {
      const bool in_text = row >= 10 && row <= last_row;
      EXPECT_EQ(RowText(stage.screen(), row), in_text ? lines[row - 10].utf8() : "") << "row " << row;
    }
    // No line break follows the last line, so the cursor stays on its row, one column behind the
    // text.
    EXPECT_EQ(stage.screen().cursor_row(), last_row);
    EXPECT_EQ(stage.screen().cursor_column(), s.last_length + 1);
  }
}

// Positions are written out here instead of derived from the table: 22 fills rows 10 to 18, 8 ends
// on row 10 + 6 - 1 = 15 at column 24 + 1 = 25, and 1 leaves column 69 blank behind its 68
// columns.
TEST(ShowNumberText, LongestAndShortestTexts) {
  PageStage twenty_two;
  twenty_two.console.MoveCursor(1, 10);
  pages::ShowNumberText(twenty_two.console, 22);
  EXPECT_NE(RowText(twenty_two.screen(), 18), "");
  EXPECT_EQ(RowText(twenty_two.screen(), 19), "");

  PageStage eight;
  eight.console.MoveCursor(1, 10);
  pages::ShowNumberText(eight.console, 8);
  EXPECT_EQ(eight.screen().cursor_column(), 25);
  EXPECT_EQ(eight.screen().cursor_row(), 15);

  PageStage one;
  one.console.MoveCursor(1, 10);
  pages::ShowNumberText(one.console, 1);
  EXPECT_EQ(RowText(one.screen(), 10),
            "    Persona enérgica y trepadora. Suerte en todo, deseo de destacar.");
  EXPECT_EQ(one.screen().at(69, 10).ch, ' ');
  EXPECT_EQ(one.screen().cursor_row(), 11);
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
