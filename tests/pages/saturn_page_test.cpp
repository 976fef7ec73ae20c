/*
 * Draws the Saturn square page on a stage with chosen digit counts and checks the screen recorded
 * while the page waits for its key. One test holds the whole screen against a golden; the other
 * checks the three cell rows for sparse counts and takes the text below them from a full square
 * drawn in the same test.
 */
#include "pages/saturn_page.h"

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

TEST(ShowSaturnSquare, FullSquareForANameWithAllNineValues) {
  PageStage stage;
  stage.Counts({1, 2, 3, 4, 5, 6, 7, 8, 12});
  // Queued before the page runs, because the page waits for a key before it returns.
  stage.keys.Type(" ");
  pages::ShowSaturnSquare(stage.run);
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[0], Golden{"saturn_square_full"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
  EXPECT_EQ(stage.person.LastKey, ' ');
}

TEST(ShowSaturnSquare, OnlyTheCellsOfPresentValuesHoldTheirDigit) {
  // Counts start at digit 1, so {0, 12, 0, 50, ...} fills cells 2 and 4: a count above one still
  // shows its digit once.
  struct Case {
    std::array<std::int16_t, 9> counts;
    std::string_view top, middle, bottom;  // the three cell rows as written
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0},
       "           ║   ║   ║   ║",
       "           ║   ║   ║   ║",
       "           ║   ║   ║   ║"},
      {{2, 0, 1, 0, 3, 0, 1, 1, 1},
       "           ║ 1 ║   ║ 3 ║",
       "           ║   ║ 5 ║   ║",
       "           ║ 7 ║ 8 ║ 9 ║"},
      {{0, 12, 0, 50, 0, 0, 0, 0, 0},
       "           ║   ║ 2 ║   ║",
       "           ║ 4 ║   ║   ║",
       "           ║   ║   ║   ║"},
  };
  PageStage full;
  full.Counts({1, 1, 1, 1, 1, 1, 1, 1, 1});
  full.keys.Type(" ");
  pages::ShowSaturnSquare(full.run);
  for (const Case& c : cases) {
    PageStage stage;
    stage.Counts(c.counts);
    stage.keys.Type(" ");
    pages::ShowSaturnSquare(stage.run);
    const auto& shown = stage.keys.screens_at_waits().at(0);
    // FramedRow swaps the first written column for the frame's side, which is why the expected
    // rows begin with a blank.
    EXPECT_EQ(RowText(shown, 7), FramedRow(c.top)) << c.top << c.middle << c.bottom;
    EXPECT_EQ(RowText(shown, 9), FramedRow(c.middle)) << c.top << c.middle << c.bottom;
    EXPECT_EQ(RowText(shown, 11), FramedRow(c.bottom)) << c.top << c.middle << c.bottom;
    // The paragraph below the grid is the full square's, whatever the cells hold.
    for (int row = 13; row <= 25; ++row)
      EXPECT_EQ(RowText(shown, row), RowText(full.keys.screens_at_waits().at(0), row)) << "row " << row;
  }
}

}  // namespace
