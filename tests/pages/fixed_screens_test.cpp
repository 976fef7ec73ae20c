// The title, introduction and closing screens, and the widths of the credit they carry.
#include <gtest/gtest.h>

#include <string>

#include "flow/entry.h"
#include "pages/closing_screen.h"
#include "pages/credit.h"
#include "pages/intro_screen.h"
#include "pages/title_screen.h"
#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Golden;
using testing_support::PageStage;
using testing_support::ScreenIs;

// The wait snapshot shows the screen before the key is taken, and the key itself must end up in
// LastKey.
TEST(ShowTitleScreen, BannerAndCreditWithTheCursorInTheBlocks) {
  PageStage stage;
  stage.keys.Type("x");
  pages::ShowTitleScreen(stage.run);
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[0], Golden{"title_screen"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
  EXPECT_EQ(stage.person.LastKey, 'x');
}

TEST(ShowIntroScreen, FrameBandDividerAndCreditUnderThePrompts) {
  PageStage stage;
  // All the typing is queued before the intro screen runs. That screen must leave it untouched, as
  // the zero waits below confirm, so that AskNameAndDate can consume it.
  stage.keys.Type("JUAN PEREZ").Enter().Type("25/12/1960").Enter();
  pages::ShowIntroScreen(stage.run);
  // The intro screen hands over with the cursor at column 1 of row 8, the position from which
  // AskNameAndDate starts.
  EXPECT_EQ(stage.screen().cursor_column(), 1);
  EXPECT_EQ(stage.screen().cursor_row(), 8);
  EXPECT_EQ(stage.keys.waits(), 0u);
  flow::AskNameAndDate(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"intro_screen"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
}

TEST(ShowClosingScreen, NoticeInLightGreyOnBlackAndNoKeyRead) {
  PageStage stage;
  // This text is written before the colours change, so the check for a uniform 7 on 0 also covers
  // cells that were filled under the earlier colour.
  stage.console.WriteText("resto de la pantalla anterior");
  stage.console.SetTextColour(7);
  stage.console.SetBackground(0);
  pages::ShowClosingScreen(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"closing_screen"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), console::MakeColour(7, 0)));
  EXPECT_EQ(stage.keys.waits(), 0u);
}

TEST(Credit, WidthsOfTheTextAndTheNameThatFillsItsGap) {
  EXPECT_EQ(pages::CreditText.columns(), 29);
  // The gap takes positions 6 to 21, and the two checks on 5 and 22 make it exactly 16 wide. A
  // name of 15 columns therefore fits with one blank to spare.
  EXPECT_EQ(pages::CreditText.utf8().substr(6, 16), std::string(16, ' '));
  EXPECT_NE(pages::CreditText.utf8()[5], ' ');
  EXPECT_NE(pages::CreditText.utf8()[22], ' ');
  EXPECT_EQ(pages::CreditName.columns(), 15);
  EXPECT_NE(pages::CreditName.utf8().front(), ' ');
  EXPECT_NE(pages::CreditName.utf8().back(), ' ');
}

}  // namespace
