/*
 * Checks the two steps that turn the model's screen into console output: translating one cell with
 * CellFor, and choosing with ChangedSpans which columns to rewrite between two frames. Expected
 * spans count rows and columns from 0 with the end excluded, while the cursor moves that set them
 * up count from 1.
 */
#include "windows/cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace windows {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Span's own namespace.
void PrintTo(const Span& s, std::ostream* os) {
  *os << "row " << s.row << " [" << s.first << ", " << s.end << ")";
}
}  // namespace windows

namespace {

using console::Cell;
using console::MakeColour;
using windows::ConsoleCell;
using windows::Span;

TEST(Cells, TheGlyphOfTheCodePageByteAndTheColourAsTheAttribute) {
  struct Case {
    Cell cell;
    ConsoleCell shown;
  };
  // The background goes in the high four bits and the foreground in the low: 14 on 1 is 1 * 16 +
  // 14 = 0x1E.
  const Case cases[] = {
      {{'A', MakeColour(14, 1)}, {u'A', 0x1E}},   // yellow on blue
      {{0xC9, MakeColour(14, 1)}, {u'╔', 0x1E}},  // box drawing
      {{0xDB, MakeColour(7, 0)}, {u'█', 0x07}},
      {{0xA8, MakeColour(8, 4)}, {u'¿', 0x48}},  // dark grey on red
      {{0xA4, MakeColour(15, 7)}, {u'ñ', 0x7F}},
      {{0x00, MakeColour(7, 0)}, {u' ', 0x07}},
      {{0x01, MakeColour(7, 0)}, {u'☺', 0x07}},
      {{0xFE, MakeColour(0, 7)}, {u'■', 0x70}},
  };
  for (const Case& c : cases) {
    const ConsoleCell got = windows::CellFor(c.cell);
    EXPECT_EQ(got, c.shown) << "byte " << int(c.cell.ch) << " colour " << int(c.cell.colour) << ": got U+"
                            << std::hex << int(got.ch) << " attribute " << got.attributes;
  }
}

TEST(Cells, OnlyTheChangedStretchOfEachRowIsWritten) {
  console::Screen before;
  EXPECT_EQ(windows::ChangedSpans(before, before), std::vector<Span>{});

  const std::vector<Span> unknown = windows::ChangedSpans(std::nullopt, before);
  ASSERT_EQ(unknown.size(), 25u);
  EXPECT_EQ(unknown.front(), (Span{0, 0, 80}));
  EXPECT_EQ(unknown.back(), (Span{24, 0, 80}));

  console::Screen after = before;
  after.MoveCursor(5, 3);
  after.Put('x');
  after.MoveCursor(9, 3);
  after.Put('y');
  after.MoveCursor(80, 24);  // not the last row, which a write into its last cell scrolls
  after.SetForeground(14);   // the same blank in another colour is a change too
  after.Put(' ');
  after.MoveCursor(1, 1);
  after.Put('z');
  // Columns 5 and 9 of row 3 give {2, 4, 9}: one span runs across the unchanged cells between
  // them. Spans come in row order, though row 1 was written last.
  EXPECT_EQ(windows::ChangedSpans(before, after), (std::vector<Span>{{0, 0, 1}, {2, 4, 9}, {23, 79, 80}}));
}

}  // namespace
