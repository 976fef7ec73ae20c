/*
 * Checks a console screen of 80 columns by 25 rows, addressed from 1 with the column first. Each
 * test builds its own Screen, drives it with cursor moves, characters, colours or a clear, then
 * reads back the cursor, the colours, single cells or whole rows. RowText drops trailing blanks,
 * so a blank row compares equal to an empty string.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include "support/golden_screen.h"

namespace {

using console::MakeColour;
using console::Screen;
using testing_support::RowText;

TEST(Screen, WriteIntoColumn80WrapsToNextRow) {
  Screen s;
  s.MoveCursor(79, 3);
  s.Put('a');
  EXPECT_EQ(s.cursor_column(), 80);
  EXPECT_EQ(s.cursor_row(), 3);
  // The wrap comes as column 80 is filled, not at the next character: b lands in (80, 3) and the
  // cursor is already at (1, 4).
  s.Put('b');
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.at(80, 3).ch, 'b');
}

TEST(Screen, MovingPastRow25ScrollsWithBlankBottomRowInCurrentColours) {
  Screen s;
  s.MoveCursor(1, 1);
  s.Put('x');
  s.MoveCursor(1, 25);
  s.Put('z');
  s.SetForeground(14);
  s.SetBackground(1);
  s.NewLine();
  EXPECT_EQ(RowText(s, 1), "");
  EXPECT_EQ(RowText(s, 24), "z");
  EXPECT_EQ(s.cursor_row(), 25);
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(s.at(column, 25).colour, MakeColour(14, 1));
  // The z scrolled up from row 25 keeps the colours it was written in; the new bottom row takes 14
  // on 1.
  EXPECT_EQ(s.at(1, 24).colour, MakeColour(7, 0));
}

TEST(Screen, WriteIntoLastCellScrolls) {
  Screen s;
  s.MoveCursor(1, 1);
  s.Put('t');
  s.MoveCursor(80, 25);
  s.Put('e');
  EXPECT_EQ(RowText(s, 24), std::string(79, ' ') + "e");
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(s.cursor_row(), 25);
}

TEST(Screen, OffScreenMoveIsIgnored) {
  Screen s;
  s.MoveCursor(10, 5);
  for (auto [c, r] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-3, -3}}) {
    s.MoveCursor(c, r);
    EXPECT_EQ(s.cursor_column(), 10) << c << "," << r;
    EXPECT_EQ(s.cursor_row(), 5) << c << "," << r;
  }
}

TEST(Screen, ClearFillsWithCurrentColoursAndHomesCursor) {
  Screen s;
  s.MoveCursor(40, 12);
  s.Put('q');
  s.SetForeground(14);
  s.SetBackground(1);
  s.Clear();
  EXPECT_TRUE(testing_support::AllCellsColoured(s, MakeColour(14, 1)));
  EXPECT_EQ(RowText(s, 12), "");
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(s.cursor_row(), 1);
}

TEST(Screen, ColoursKeepTheOtherHalf) {
  Screen s;
  s.SetForeground(14);
  s.SetBackground(1);
  s.SetForeground(7);
  EXPECT_EQ(s.colour(), MakeColour(7, 1));
  s.SetBackground(0);
  EXPECT_EQ(s.colour(), MakeColour(7, 0));
}

}  // namespace
