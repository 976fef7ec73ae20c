#include "pages/couple_page.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/word_wrap.h"
#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/square.h"

namespace pages {
namespace {

// Three squares of 25 columns each, from column 3; each grid sits in the middle of its own.
constexpr int kBlockWidth = 25;
constexpr int kFirstBlock = 3;
constexpr int kGridOffset = 6;
constexpr int kLabelWidth = kBlockWidth - 2;
constexpr int kLabelRow = 6;
constexpr int kLabelLines = 3;
constexpr int kGridRow = 10;
constexpr int kStatementRow = 18;
// The sentence from (7, 21), in lines of at most 70 columns: to column 76, as the Saturn page's.
constexpr int kSentenceColumn = 7;
constexpr int kSentenceRow = 21;
constexpr int kSentenceWidth = 70;

int BlockColumn(int block) { return kFirstBlock + kBlockWidth * block; }

void WriteSquare(console::Console& console, int block, const numerology::Square& square) {
  DrawSquare(console, BlockColumn(block) + kGridOffset, kGridRow, square);
}

// A line of UTF-8 code page cells from the cursor.
void WriteUtf8(console::Console& console, const std::string& line) {
  for (std::uint8_t b : cp437::BytesOf(line)) console.WriteChar(b);
}

// A line of UTF-8 code page cells, centred over the square of `block`.
void WriteCentred(console::Console& console, int block, int row, const std::string& line) {
  const auto columns = static_cast<int>(cp437::BytesOf(line).size());
  console.MoveCursor(BlockColumn(block) + (kBlockWidth - columns) / 2, row);
  WriteUtf8(console, line);
}

// The name over its square, cut at blanks into lines; what does not fit on them is left out.
void WriteNameLabel(console::Console& console, int block, const numerology::PersonRecord& person) {
  std::string name;
  for (int i = 1; i <= person.NameLength; ++i) cp437::AppendUtf8(person.Name[i], name);
  const auto lines = console::WordWrapped(name, kLabelWidth, console::LongWord::kCut);
  const console::Said said(console);
  for (std::size_t i = 0; i < lines.size() && i < kLabelLines; ++i)
    WriteCentred(console, block, kLabelRow + static_cast<int>(i), lines[i]);
}

}  // namespace

std::uint8_t ShowCoupleSquare(console::Console& console, const numerology::Couple& couple) {
  console.EndLine();
  WriteHeadingBox(console, kCoupleHeading);
  const numerology::Together together = numerology::TogetherOf(couple);
  // Each square after its label, so that their words are read in that order.
  WriteNameLabel(console, 0, couple.first);
  WriteSquare(console, 0, numerology::SquareOf(couple.first.DigitCount));
  WriteNameLabel(console, 1, couple.second);
  WriteSquare(console, 1, numerology::SquareOf(couple.second.DigitCount));
  {
    const console::Said label(console);
    console.MoveCursor(BlockColumn(2) + (kBlockWidth - kCoupleLabel.columns()) / 2, kLabelRow);
    console.WriteText(kCoupleLabel);
  }
  WriteSquare(console, 2, together.square);
  // Between the squares, at their middle row of cells: one plus the other is the couple's.
  console.MoveCursor(BlockColumn(1) - 1, kGridRow + kSquareRows / 2);
  console.WriteChar('+');
  console.MoveCursor(BlockColumn(2) - 1, kGridRow + kSquareRows / 2);
  console.WriteChar('=');
  console.MoveCursor(1, kStatementRow);
  {
    const console::Said said(console);
    WriteCoupleMissing(console, together.missing);
  }
  console.MoveCursor(1, kStatementRow + 1);
  {
    const console::Said said(console);
    WriteCoupleVerdict(console, together.missing);
  }
  {
    const console::Said said(console);
    const auto lines =
        console::WordWrapped(kCoupleSentence.utf8(), kSentenceWidth, console::LongWord::kOwnLine);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      console.MoveCursor(kSentenceColumn, kSentenceRow + static_cast<int>(i));
      WriteUtf8(console, lines[i]);
    }
  }
  DrawPageFrame(console);
  return console.GetKey();
}

}  // namespace pages
