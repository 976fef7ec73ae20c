/*
 * Runs the five number pages on a stage with a simulated keyboard and compares the screens seen at
 * the key waits with golden files or with single rows. Enter fills the person record, Type queues
 * keys, and each page then leaves its number in the record and takes one key. The final page adds
 * Temperament and Destiny as it finds them stored, so the first two pages have to run before it
 * unless a test sets those fields itself.
 */
#include "pages/analysis_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::FramedRow;
using testing_support::Golden;
using testing_support::PageStage;
using testing_support::RowText;
using testing_support::ScreenIs;

using Page = void (*)(pages::Run&);

// The five pages in the driver's order, each on a freshly cleared screen.
void ShowFivePages(PageStage& stage) {
  for (Page page : {pages::ShowTemperamentPage, pages::ShowDestinyPage, pages::ShowFinalPage,
                    pages::ShowOuterPage, pages::ShowInnerPage}) {
    stage.console.ClearScreen();
    page(stage.run);
  }
}

TEST(AnalysisPages, JuanPerezBornOn25December1960) {
  PageStage stage;
  stage.Enter("JUAN PEREZ", "25/12/1960");
  stage.keys.Type("12345");
  ShowFivePages(stage);

  const auto& shown = stage.keys.screens_at_waits();
  // Stops the test here if a page did not wait exactly once, since the lines below index all five
  // screens.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_TRUE(ScreenIs(shown[0], Golden{"juan_perez_temperament"}));
  EXPECT_TRUE(ScreenIs(shown[1], Golden{"juan_perez_destiny"}));
  EXPECT_TRUE(ScreenIs(shown[2], Golden{"juan_perez_final"}));
  EXPECT_TRUE(ScreenIs(shown[3], Golden{"juan_perez_outer"}));
  EXPECT_TRUE(ScreenIs(shown[4], Golden{"juan_perez_inner"}));
  for (const auto& screen : shown)
    EXPECT_TRUE(testing_support::AllCellsColoured(screen, testing_support::kReportColour));
  // The key is not echoed: the last page still stands as it was at its wait.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(stage.screen(), row), RowText(shown[4], row)) << row;

  // The name's letters total 44, which reduces to 8. The date gives 2+5+1+2+1+9+6+0 = 26, also 8,
  // and 8 + 8 = 16 gives 7. Consonants of 30 reduce to 3 and vowels of 14 to 5.
  EXPECT_EQ(stage.person.Temperament, 8);
  EXPECT_EQ(stage.person.Destiny, 8);
  EXPECT_EQ(stage.person.Final, 7);
  EXPECT_EQ(stage.person.Outer, 3);
  EXPECT_EQ(stage.person.Inner, 5);
  EXPECT_EQ(stage.person.LastKey, '5');
}

TEST(AnalysisPages, ANumberWithoutATextLeavesRows10To24Blank) {
  struct Case {
    std::string_view name, date;
    std::string_view row7;  // of the page that shows the number
    int page;               // 0 temperament ... 4 inner
  };
  // Lower-case letters count nothing, hence the 0. In 1/1/1960 the short date shifts the
  // characters, so slashes and the line end land on examined positions: with 48 taken off each
  // byte, 1-1-1+1+6+0-35-38 = -67, which reduces to -13.
  const Case cases[] = {
      {"juan perez", "25/12/1960", "  NUMERO = 0", 0},
      {"IIIIIIIIIIIIIIIIIIIIIIA", "25/12/1960", "  NUMERO = 10", 0},  // letter total 199
      {"JUAN PEREZ", "1/1/1960", "  NUMERO = -13", 1},
      {"juan perez", "1/1/1960", "  NUMERO = -4", 2},  // 0 + (-13)
  };
  for (const Case& c : cases) {
    PageStage stage;
    stage.Enter(c.name, c.date);
    stage.keys.Type("abcde");
    ShowFivePages(stage);
    // The page number doubles as the index of the wait, because each page waits once.
    const auto& shown = stage.keys.screens_at_waits().at(c.page);
    EXPECT_EQ(RowText(shown, 7), FramedRow(c.row7)) << c.name << " " << c.date;
    for (int row = 10; row <= 24; ++row)
      EXPECT_EQ(RowText(shown, row), FramedRow("")) << c.name << " " << c.date << ", row " << row;
  }
}

TEST(AnalysisPages, ANegativeNumberPageInFull) {
  PageStage stage;
  stage.Enter("JUAN PEREZ", "1/1/1960");
  stage.keys.Type("ab");
  pages::ShowTemperamentPage(stage.run);
  stage.console.ClearScreen();
  pages::ShowDestinyPage(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"destiny_negative_number"}));
}

TEST(AnalysisPages, TheTextOf22EndsOnRow18) {
  PageStage stage;
  // 1+0+1+0+1+9+8+2 = 22, a number that is kept whole instead of being split into 4.
  stage.Enter("JUAN PEREZ", "10/10/1982");
  stage.keys.Type("ab");
  pages::ShowTemperamentPage(stage.run);
  stage.console.ClearScreen();
  pages::ShowDestinyPage(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"destiny_22"}));
}

TEST(AnalysisPages, TheFinalNumberAddsTheStoredNumbersAsTheyStand) {
  struct Case {
    std::int16_t temperament, destiny, final;
  };
  const Case cases[] = {{11, 22, 6}, {11, 11, 22}, {22, 22, 8}, {10, 1, 11}, {0, -13, -4}};
  for (const Case& c : cases) {
    PageStage stage;
    // No name or date is entered, so the page can only work from these two fields. For 11 and 22
    // the sum 33 gives 6.
    stage.person.Temperament = c.temperament;
    stage.person.Destiny = c.destiny;
    stage.keys.Type(" ");
    pages::ShowFinalPage(stage.run);
    EXPECT_EQ(stage.person.Final, c.final) << c.temperament << " + " << c.destiny;
    EXPECT_EQ(RowText(stage.screen(), 7), FramedRow("  NUMERO = " + std::to_string(c.final)))
        << c.temperament << " + " << c.destiny;
  }
}

}  // namespace
