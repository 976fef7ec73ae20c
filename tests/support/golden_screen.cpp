/*
 * Turns the console model into text and checks it against the rows a test states. One trimmed
 * UTF-8 text per row serves the comparison, the failure report and the paste-ready literals alike,
 * so the three agree. The report is built only after a comparison has failed. The model counts
 * rows and columns from 1, the expected array from 0.
 */
#include "support/golden_screen.h"

#include <iomanip>
#include <sstream>

#include "console/code_page.h"

namespace testing_support {
namespace {

// Pads by screen columns, since a byte count would misalign the rows: "Ñ" takes two bytes but one
// column. Text already at the width or past it comes back uncut.
std::string Padded(std::string_view utf8, int width) {
  std::string s(utf8);
  for (int n = cp437::Columns(utf8); n < width; ++n) s += ' ';
  return s;
}

std::string SideBySide(const console::Screen& screen, const Rows& expected, const Cursor* cursor) {
  std::ostringstream os;
  os << "\n    " << Padded("expected", 82) << "actual (cursor at column " << screen.cursor_column()
     << ", row " << screen.cursor_row() << ")\n";
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    const std::string actual = RowText(screen, row);
    const bool same = actual == expected[row - 1];
    os << (same ? "   " : " ! ") << std::setw(2) << row << "|" << Padded(expected[row - 1], 80) << "|"
       << (same ? " " : "#") << "|" << Padded(actual, 80) << "|";
    if (row == screen.cursor_row()) os << " <- cursor";
    if (cursor && row == cursor->row) os << " <- expected cursor at column " << cursor->column;
    os << "\n";
  }
  os << "\nThe model as rows:\n" << AsExpectation(screen);
  return os.str();
}

::testing::AssertionResult Compare(const console::Screen& screen, const Rows& expected,
                                   const Cursor* cursor) {
  bool same = true;
  // Row 1 of the model is expected[0]. The match is byte for byte against trimmed text, so
  // expected rows are written without trailing blanks.
  for (int row = 1; row <= console::Screen::kRows; ++row) same &= RowText(screen, row) == expected[row - 1];
  if (cursor) same &= screen.cursor_column() == cursor->column && screen.cursor_row() == cursor->row;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << SideBySide(screen, expected, cursor);
}

}  // namespace

std::string RowText(const console::Screen& screen, int row) {
  // Reaches 0 on a blank row, which then gives an empty string; blanks before the last other
  // character stay.
  int last = console::Screen::kColumns;
  while (last > 0 && screen.at(last, row).ch == ' ') --last;
  std::string text;
  for (int column = 1; column <= last; ++column) cp437::AppendUtf8(screen.at(column, row).ch, text);
  return text;
}

::testing::AssertionResult ScreenIs(const console::Screen& screen, const Rows& expected) {
  return Compare(screen, expected, nullptr);
}

::testing::AssertionResult ScreenIs(const console::Screen& screen, const Rows& expected, Cursor cursor) {
  return Compare(screen, expected, &cursor);
}

::testing::AssertionResult AllCellsColoured(const console::Screen& screen, console::Colour colour) {
  std::ostringstream wrong;
  int count = 0;
  for (int row = 1; row <= console::Screen::kRows; ++row)
    for (int column = 1; column <= console::Screen::kColumns; ++column) {
      const console::Colour c = screen.at(column, row).colour;
      // The count rises only for a wrong cell, as && stops at a matching one: with 20 wrong cells,
      // 8 are listed and 20 reported.
      if (c != colour && count++ < 8)
        wrong << " (" << column << "," << row << ")=fg " << console::Foreground(c) << "/bg "
              << console::Background(c);
    }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " cells not fg " << console::Foreground(colour) << "/bg "
                                       << console::Background(colour) << ":" << wrong.str();
}

std::string AsExpectation(const console::Screen& screen) {
  std::ostringstream os;
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    os << "      \"";
    // Bytes can be taken singly: those of a multi-byte UTF-8 character are all 0x80 or above, so
    // none equals a quote or a backslash.
    for (char c : RowText(screen, row)) os << (c == '"' || c == '\\' ? "\\" : "") << c;
    os << "\",\n";
  }
  return os.str();
}

}  // namespace testing_support
