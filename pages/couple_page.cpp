#include "pages/couple_page.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "console/word_wrap.h"
#include "pages/frame.h"
#include "pages/heading.h"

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
constexpr int kParagraphRow = 21;

constexpr std::array<cp437::Text, 7> kGrid = {
    "╔═══╦═══╦═══╗", "║   ║   ║   ║", "╠═══╬═══╬═══╣", "║   ║   ║   ║",
    "╠═══╬═══╬═══╣", "║   ║   ║   ║", "╚═══╩═══╩═══╝",
};

constexpr std::array<cp437::Text, 2> kParagraph = {
    "      Un matrimonio perfecto sería aquel en el que los dos cónyuges, entre",
    "      ambos, lograran completar el cuadrado.",
};

int BlockColumn(int block) { return kFirstBlock + kBlockWidth * block; }

void WriteSquare(console::Console& console, int block, const numerology::Square& square) {
  const int left = BlockColumn(block) + kGridOffset;
  for (std::size_t line = 0; line < kGrid.size(); ++line) {
    console.MoveCursor(left, kGridRow + static_cast<int>(line));
    console.WriteText(kGrid[line]);
  }
  const console::Said table(console, console::WordBlock::Kind::kTable, 3);
  for (int k = 1; k <= 9; ++k) {
    console.NextCell();
    if (!square[k]) continue;
    console.MoveCursor(left + 2 + 4 * ((k - 1) % 3), kGridRow + 1 + 2 * ((k - 1) / 3));
    console.WriteChar(static_cast<std::uint8_t>('0' + k));
  }
}

// A line of UTF-8 code page cells, centred over the square of `block`.
void WriteCentred(console::Console& console, int block, int row, const std::string& line) {
  const std::vector<std::uint8_t> bytes = cp437::BytesOf(line);
  console.MoveCursor(BlockColumn(block) + (kBlockWidth - static_cast<int>(bytes.size())) / 2, row);
  for (std::uint8_t b : bytes) console.WriteChar(b);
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

std::uint8_t ShowCoupleSquare(console::Console& console, const Couple& couple) {
  console.EndLine();
  WriteHeadingBox(console, kCoupleHeading);
  const auto& first = couple.first.DigitCount;
  const auto& second = couple.second.DigitCount;
  const numerology::Square together = numerology::CoupleSquare(first, second);
  // Each square after its label, so that their words are read in that order.
  WriteNameLabel(console, 0, couple.first);
  WriteSquare(console, 0, numerology::SquareOf(first));
  WriteNameLabel(console, 1, couple.second);
  WriteSquare(console, 1, numerology::SquareOf(second));
  {
    const console::Said label(console);
    console.MoveCursor(BlockColumn(2) + (kBlockWidth - kCoupleLabel.columns()) / 2, kLabelRow);
    console.WriteText(kCoupleLabel);
  }
  WriteSquare(console, 2, together);
  // Between the squares, at their middle row of cells: one plus the other is the couple's.
  console.MoveCursor(BlockColumn(1) - 1, kGridRow + 3);
  console.WriteChar('+');
  console.MoveCursor(BlockColumn(2) - 1, kGridRow + 3);
  console.WriteChar('=');
  console.MoveCursor(1, kStatementRow);
  {
    const console::Said said(console);
    WriteCoupleMissing(console, together);
  }
  console.MoveCursor(1, kStatementRow + 1);
  {
    const console::Said said(console);
    WriteCoupleVerdict(console, together);
  }
  {
    const console::Said said(console);
    for (std::size_t i = 0; i < kParagraph.size(); ++i) {
      console.MoveCursor(1, kParagraphRow + static_cast<int>(i));
      console.WriteText(kParagraph[i]);
    }
  }
  DrawPageFrame(console);
  return console.GetKey();
}

}  // namespace pages
