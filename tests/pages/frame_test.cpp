/*
 * Checks the drawing of the border around a page, of solid rows of blocks, and of the border
 * followed by a wait for a key. Each stage is new, and the tests compare the screen and, except
 * for the key wait, the cursor left behind. Drawing has to stop at column 79, because a character
 * in column 80 of row 25 would scroll the screen.
 */
#include "pages/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Cursor;
using testing_support::PageStage;
using testing_support::RowText;
using testing_support::ScreenIs;

// Each border character takes three bytes in UTF-8, so the 79 columns of these lines are not their
// size().
constexpr std::string_view kTop =
    "╔═════════════════════════════════════════════════════════════════════════════╗";
constexpr std::string_view kSide =
    "║                                                                             ║";
constexpr std::string_view kBottom =
    "╚═════════════════════════════════════════════════════════════════════════════╝";

TEST(DrawPageFrame, OnAClearedScreenIsA79By25BorderWithTheCursorBesideTheLastCorner) {
  PageStage stage;
  pages::DrawPageFrame(stage.console);
  testing_support::Rows rows;
  rows.fill(kSide);
  rows.front() = kTop;
  rows.back() = kBottom;
  EXPECT_TRUE(ScreenIs(stage.screen(), rows, Cursor{80, 25}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(stage.screen().at(80, row).ch, ' ') << "row " << row;
}

TEST(DrawPageFrame, ReplacesTextUnderTheBorderAndKeepsTheInsideAndColumn80) {
  PageStage stage;
  // Rows 1 to 24 full to column 80; row 25 to column 79, so that nothing scrolls.
  for (int i = 0; i < 24 * 80 + 79; ++i) stage.console.WriteChar('x');
  pages::DrawPageFrame(stage.console);

  // 77 is the 79-column frame less its two sides. Rows 1 to 24 keep the x already in column 80,
  // while row 25 has none because filling stopped after 24 * 80 + 79 = 1999 characters.
  const std::string inside(77, 'x');
  const std::string top = std::string(kTop) + "x";
  const std::string side = "║" + inside + "║x";
  testing_support::Rows rows;
  rows.fill(side);
  rows.front() = top;
  rows.back() = kBottom;
  EXPECT_TRUE(ScreenIs(stage.screen(), rows, Cursor{80, 25}));
}

TEST(FillRows, NothingForZeroOrANegativeCount) {
  // -1 would expose a loop that counts down until it meets exactly zero, and INT16_MIN one that
  // negates the count, as 32768 does not fit in 16 bits.
  const std::int16_t counts[] = {0, -1, INT16_MIN};
  for (std::int16_t count : counts) {
    PageStage stage;
    stage.console.MoveCursor(1, 22);
    pages::FillRows(stage.console, cp437::Byte("█"), count);
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(RowText(stage.screen(), row), "") << count << ", row " << row;
    EXPECT_EQ(stage.screen().cursor_column(), 1) << count;
    EXPECT_EQ(stage.screen().cursor_row(), 22) << count;
  }
}

TEST(FillRows, ThreeRowsFromRow22StopAboveTheLastRowWithoutScrolling) {
  PageStage stage;
  stage.console.WriteText("arriba");  // would move up if the screen scrolled
  stage.console.MoveCursor(1, 22);
  pages::FillRows(stage.console, cp437::Byte("█"), 3);

  std::string blocks;
  for (int i = 0; i < 79; ++i) blocks += "█";
  testing_support::Rows rows{};
  rows[0] = "arriba";
  // Index 0 is row 1, so indices 21 to 23 are rows 22 to 24, and the cursor goes on to row 25.
  rows[21] = rows[22] = rows[23] = blocks;
  EXPECT_TRUE(ScreenIs(stage.screen(), rows, Cursor{1, 25}));
  for (int row = 22; row <= 24; ++row)
    EXPECT_EQ(stage.screen().at(80, row), (console::Cell{' ', testing_support::kReportColour}))
        << "row " << row;
}

TEST(FrameAndWaitKey, DrawsTheFrameBeforeTheWaitAndStoresTheKey) {
  PageStage stage;
  stage.keys.Type("q");
  pages::FrameAndWaitKey(stage.run);
  EXPECT_EQ(stage.person.LastKey, 'q');
  // Looking at the recorded wait and not the final screen proves the order: a frame drawn after
  // the key would leave row 25 blank here.
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_EQ(RowText(stage.keys.screens_at_waits()[0], 25), kBottom);
}

}  // namespace
