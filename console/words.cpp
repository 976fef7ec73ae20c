/*
 * Tags screen cells with the block and part that wrote them, and rebuilds the words from those
 * tags on request. Begin or Claim reserves a block, Put stamps cells with it, and blocks() reads
 * them back row by row through AppendText, so text comes out in screen order whatever order it was
 * written in.
 */
#include "console/words.h"

#include <algorithm>
#include <utility>

#include "console/code_page.h"
#include "console/word_wrap.h"

namespace console {

void Words::Clear() {
  count_ = 0;
  open_ = kNone;
  written_.fill({});
  ++screen_;
}

void Words::Begin(WordBlock::Kind kind, int columns) {
  // A block past the limit still counts as open, so Put drops its writes instead of giving them to
  // a claimed area.
  if (count_ == kMaxBlocks) {
    open_ = kMaxBlocks;
    return;
  }
  // A table starts with no parts because NextCell comes before its first cell too: one call makes
  // parts 1, and Put then writes to part 0.
  blocks_[static_cast<std::size_t>(count_)] = {
      kind, columns, kind == WordBlock::Kind::kTable ? 0 : 1, false, {}};
  open_ = count_++;
}

void Words::NextCell() {
  if (open_ == kNone || open_ == kMaxBlocks) return;
  int& parts = blocks_[static_cast<std::size_t>(open_)].parts;
  // At the cap of 256 the last part is 255, the most Written::part can hold; later cells run into
  // that one.
  parts = std::min(parts + 1, kMaxParts);
}

void Words::Claim(WordBlock::Kind kind, Area area) {
  if (count_ < kMaxBlocks) blocks_[static_cast<std::size_t>(count_++)] = {kind, 0, 1, true, area};
}

void Words::Typed(int column, int row, std::span<const std::uint8_t> bytes) {
  if (open_ == kNone) return;
  for (std::uint8_t ch : bytes) {
    Put(column, row, ch);
    if (++column > Screen::kColumns) {
      column = 1;
      ++row;
    }
  }
}

void Words::Put(int column, int row, std::uint8_t ch) {
  if (column < 1 || column > Screen::kColumns || row < 1 || row > Screen::kRows) return;
  Written& cell = written_[static_cast<std::size_t>((row - 1) * Screen::kColumns + column - 1)];
  if (open_ == kMaxBlocks) return;
  if (open_ != kNone) {
    const int part = std::max(blocks_[static_cast<std::size_t>(open_)].parts - 1, 0);
    cell = {static_cast<std::uint8_t>(open_ + 1), static_cast<std::uint8_t>(part), ch};
    return;
  }
  // With no block open, the earliest claim holding the cell wins where areas overlap.
  for (int i = 0; i < count_; ++i) {
    const Block& block = blocks_[static_cast<std::size_t>(i)];
    if (block.claimed && block.area.holds(column, row)) {
      cell = {static_cast<std::uint8_t>(i + 1), 0, ch};
      return;
    }
  }
}

void Words::AppendText(int block, int part, std::string& out) const {
  // The part's cells as lines, a row each, from a row's first written cell to its last.
  const auto holds = [&](const Written& w) { return w.block == block + 1 && w.part == part && w.ch != 0; };
  std::string lines;
  for (std::size_t row = 0; row < Screen::kRows; ++row) {
    const Written* first = written_.data() + row * Screen::kColumns;
    const Written* last = first + Screen::kColumns;
    while (first != last && !holds(*first)) ++first;
    while (last != first && !holds(*(last - 1))) --last;
    if (first == last) continue;
    // Cells of other blocks between the first and last become blanks, which Unwrapped then shrinks
    // to one.
    for (; first != last; ++first) cp437::AppendUtf8(holds(*first) ? first->ch : ' ', lines);
    lines += '\n';
  }
  out += Unwrapped(lines);
}

std::vector<WordBlock> Words::blocks() const {
  std::vector<WordBlock> composed;
  for (int i = 0; i < count_; ++i) {
    const Block& opened = blocks_[static_cast<std::size_t>(i)];
    WordBlock block{opened.kind, "", opened.columns, {}};
    if (opened.kind == WordBlock::Kind::kTable) {
      block.cells.resize(static_cast<std::size_t>(opened.parts));
      for (int part = 0; part < opened.parts; ++part)
        AppendText(i, part, block.cells[static_cast<std::size_t>(part)]);
    } else {
      AppendText(i, 0, block.text);
      // Only headings and paragraphs are dropped when empty; a table keeps its empty cells so that
      // positions still match its columns.
      if (block.text.empty()) continue;
    }
    composed.push_back(std::move(block));
  }
  return composed;
}

}  // namespace console
