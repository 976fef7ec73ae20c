#include "console/words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/code_page.h"
#include "console/screen.h"
#include "console/word_wrap.h"

namespace console {

void Words::Clear() {
  collected_.clear();
  open_ = -1;
  ++screen_;
}

void Words::Begin(WordBlock::Kind kind, int columns) {
  collected_.push_back(Collected{kind, columns, false, Area{}, kind == WordBlock::Kind::kTable ? 0 : 1, {}});
  open_ = static_cast<int>(collected_.size()) - 1;
}

void Words::NextCell() {
  if (open_ >= 0) ++collected_[static_cast<std::size_t>(open_)].parts;
}

void Words::End() { open_ = -1; }

void Words::Claim(WordBlock::Kind kind, Area area) {
  collected_.push_back(Collected{kind, 0, true, area, 1, {}});
}

void Words::Typed(int column, int row, const std::vector<std::uint8_t>& bytes) {
  if (open_ < 0) return;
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
  const auto at = static_cast<std::uint16_t>((row - 1) * Screen::kColumns + column - 1);
  if (open_ >= 0) {
    Collected& block = collected_[static_cast<std::size_t>(open_)];
    block.written.push_back({at, static_cast<std::uint8_t>(std::max(block.parts - 1, 0)), ch});
    return;
  }
  for (Collected& block : collected_)
    if (block.claimed && block.area.holds(column, row)) block.written.push_back({at, 0, ch});
}

namespace {

using Cells = std::array<std::uint8_t, static_cast<std::size_t>(Screen::kColumns) * Screen::kRows>;

// The cells written (0: none) as lines, a row each, from a row's first written cell to its last.
std::string Lines(const Cells& cells) {
  std::string lines;
  for (std::size_t row = 0; row < Screen::kRows; ++row) {
    const std::uint8_t* first = cells.data() + row * Screen::kColumns;
    const std::uint8_t* last = first + Screen::kColumns;
    while (first != last && *first == 0) ++first;
    while (last != first && *(last - 1) == 0) --last;
    if (first == last) continue;
    for (; first != last; ++first) cp437::AppendUtf8(*first == 0 ? ' ' : *first, lines);
    lines += '\n';
  }
  return lines;
}

}  // namespace

WordBlock Words::Composed(const Collected& collected) {
  WordBlock block{collected.kind, "", collected.columns, {}};
  for (int part = 0; part < collected.parts; ++part) {
    // In reading order; the last write to a cell is what it shows.
    Cells cells{};
    for (const Written& w : collected.written)
      if (w.part == part) cells[w.at] = w.ch;
    std::string words = Unwrapped(Lines(cells));
    if (collected.kind == WordBlock::Kind::kTable) {
      block.cells.push_back(std::move(words));
    } else {
      block.text = std::move(words);
    }
  }
  return block;
}

std::vector<WordBlock> Words::blocks() const {
  std::vector<WordBlock> blocks;
  for (const Collected& collected : collected_) {
    WordBlock block = Composed(collected);
    if (block.kind == WordBlock::Kind::kTable || !block.text.empty()) blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace console
