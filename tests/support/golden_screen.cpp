/*
 * Turns a console screen into rows of UTF-8 text and compares them, with the cursor when one is
 * given, against literal rows or a golden file. The ScreenIs overloads end in Compare, which
 * builds its side-by-side report only on a mismatch. An environment variable switches the golden
 * overload from reading to writing, and then nothing is compared.
 */
#include "support/golden_screen.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

#include "console/code_page.h"

namespace testing_support {
namespace {

// Pads by screen columns, not bytes: a box-drawing character takes three bytes in UTF-8 but one
// column, so padding by length would misalign the table. Text already wide enough comes back
// uncut.
std::string Padded(std::string_view utf8, int width) {
  std::string s(utf8);
  for (int n = cp437::Columns(utf8); n < width; ++n) s += ' ';
  return s;
}

// A null cursor means the caller stated none, so no expected position is marked. Screen rows count
// from 1 and expected rows from 0.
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
  // The match is exact and RowText has already dropped trailing blanks, so an expected row must
  // end at its last non-blank character.
  for (int row = 1; row <= console::Screen::kRows; ++row) same &= RowText(screen, row) == expected[row - 1];
  if (cursor) same &= screen.cursor_column() == cursor->column && screen.cursor_row() == cursor->row;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << SideBySide(screen, expected, cursor);
}

std::string GoldenPath(std::string_view folder, Golden golden) {
  return std::string(folder) + "/" + std::string(golden.name) + ".txt";
}

// The folder goldens are written into; empty when they are read.
std::string_view WritingInto() {
  // An unset variable and an empty one both give an empty view, which means goldens are read.
  const char* folder = std::getenv("VIDORAZO_WRITE_GOLDENS");
  return folder != nullptr ? folder : "";
}

::testing::AssertionResult WriteGolden(const console::Screen& screen, const std::string& path) {
  // Binary mode keeps line ends as a single newline on any platform; ReadGolden opens the file the
  // same way.
  std::ofstream out(path, std::ios::binary);
  out << "cursor " << screen.cursor_column() << " " << screen.cursor_row() << "\n";
  for (int row = 1; row <= console::Screen::kRows; ++row) out << RowText(screen, row) << "\n";
  // A failed open or write leaves the stream in error, so this one check after the flush covers
  // them all.
  if (out.flush()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "could not write " << path;
}

// The golden's cursor and rows; false when the file is missing or not 25 rows under a cursor line.
bool ReadGolden(const std::string& path, Cursor& cursor, std::vector<std::string>& rows) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream header(line);
  std::string word;
  if (!(header >> word >> cursor.column >> cursor.row) || word != "cursor") return false;
  while (std::getline(in, line)) rows.push_back(line);
  // A blank screen row is stored as an empty line and still counts; the newline ending the last
  // row adds no further one.
  return rows.size() == console::Screen::kRows;
}

}  // namespace

::testing::AssertionResult ScreenIs(const console::Screen& screen, Golden golden) {
  // Tested before any reading, so a golden that does not exist yet can be written.
  if (const std::string_view folder = WritingInto(); !folder.empty())
    return WriteGolden(screen, GoldenPath(folder, golden));
  const std::string path = GoldenPath(VIDORAZO_GOLDENS, golden);
  Cursor cursor{};
  // Owns the text that the views in rows point into, so it must stay alive and unchanged until
  // Compare returns.
  std::vector<std::string> lines;
  if (!ReadGolden(path, cursor, lines))
    return ::testing::AssertionFailure() << path << " is missing or not a cursor line and 25 rows; "
                                         << "make goldens writes it. The model as rows:\n"
                                         << AsExpectation(screen);
  Rows rows{};
  for (std::size_t row = 0; row < rows.size(); ++row) rows.at(row) = lines.at(row);
  ::testing::AssertionResult result = Compare(screen, rows, &cursor);
  if (!result) result << "\n(golden " << path << "; after a deliberate change, make goldens writes it again)";
  return result;
}

std::string RowText(const console::Screen& screen, int row) {
  // Ends at the last non-blank column: a row holding AB in columns 1 and 2 stops at 2. A blank row
  // reaches 0, where the bound check comes first and column 0 is never read, and gives an empty
  // string.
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
      // The count goes up only for a wrong cell, and goes on past the eight that are listed: with
      // ten wrong cells the message names eight and reports ten.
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
    // Quotes and backslashes are escaped so the row pastes as a valid literal. Going byte by byte
    // is sound because no byte of a multi-byte UTF-8 character equals either of them.
    for (char c : RowText(screen, row)) os << (c == '"' || c == '\\' ? "\\" : "") << c;
    os << "\",\n";
  }
  return os.str();
}

}  // namespace testing_support
