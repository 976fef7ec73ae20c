#include "console/screen_diff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using console::Screen;

std::vector<int> ChangedRows(const console::CellChange& change) {
  std::vector<int> rows;
  for (int row = 1; row <= Screen::kRows; ++row)
    if (change.row_changed(row)) rows.push_back(row);
  return rows;
}

// A display of cells is handed a change when a cell or the cursor differs from what it shows,
// the cursor moved along either of its axes alone among them; and the rows that changed.
TEST(CellDiff, ACellOrTheCursorMovedIsAChange) {
  const struct {
    const char* what;
    void (*change)(Screen&);
    bool handed;
    std::vector<int> rows;
  } cases[] = {
      {"nothing", [](Screen&) {}, false, {}},
      {"the current colours alone", [](Screen& s) { s.SetForeground(14); }, false, {}},
      {"the cursor along its row", [](Screen& s) { s.MoveCursor(11, 10); }, true, {}},
      {"the cursor down its column", [](Screen& s) { s.MoveCursor(10, 11); }, true, {}},
      {"a cell, the cursor back",
       [](Screen& s) { s.MoveCursor(5, 9), s.Put('x'), s.MoveCursor(10, 10); },
       true,
       {9}},
  };
  constexpr console::WindowSize kSize{Screen::kRows, Screen::kColumns};
  for (const auto& c : cases) {
    Screen screen;
    screen.MoveCursor(10, 10);
    console::CellDiff diff;
    const auto first = diff.Next(screen, kSize);
    ASSERT_TRUE(first && !first->before && ChangedRows(*first).size() == Screen::kRows) << c.what;
    c.change(screen);
    const auto next = diff.Next(screen, kSize);
    EXPECT_EQ(next.has_value(), c.handed) << c.what;
    if (next) {
      EXPECT_EQ(ChangedRows(*next), c.rows) << c.what;
    }
  }
}

}  // namespace
