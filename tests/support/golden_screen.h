// Golden screens: a page stated as 25 literal rows, compared with the console model.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace testing_support {

using Rows = std::array<std::string_view, console::Screen::kRows>;

// One row of the model as UTF-8, trailing blanks dropped.
std::string RowText(const console::Screen& screen, int row);

struct Cursor {
  int column;
  int row;
};

// Compares the 25 rows (trailing blanks ignored) and, when given, the cursor. A failure shows
// both screens side by side with the cursor marked, and the model as ready-to-paste rows.
::testing::AssertionResult ScreenIs(const console::Screen& screen, const Rows& expected);
::testing::AssertionResult ScreenIs(const console::Screen& screen, const Rows& expected, Cursor cursor);

// A screen kept in tests/goldens/<name>.txt: a line "cursor COLUMN ROW", then the 25 rows as
// UTF-8, trailing blanks dropped. `make goldens` writes them again from what the program draws.
struct Golden {
  std::string_view name;
};

// Compares the rows and the cursor with the golden. With VIDORAZO_WRITE_GOLDENS naming a folder
// in the environment, it writes the golden there from the screen instead, and passes.
::testing::AssertionResult ScreenIs(const console::Screen& screen, Golden golden);

// Every cell of the screen has `colour`.
::testing::AssertionResult AllCellsColoured(const console::Screen& screen, console::Colour colour);

// The model as C++ string literals, one row per line, to paste as an expectation.
std::string AsExpectation(const console::Screen& screen);

}  // namespace testing_support
