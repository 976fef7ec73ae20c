#include "console/words.h"

#include <map>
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
  collected_.push_back(Collected{kind, columns, false, Area{}, {{}}});
  open_ = static_cast<int>(collected_.size()) - 1;
  if (kind == WordBlock::Kind::kTable) collected_.back().parts.clear();
}

void Words::NextCell() {
  if (open_ >= 0) collected_[static_cast<std::size_t>(open_)].parts.emplace_back();
}

void Words::End() { open_ = -1; }

void Words::Claim(WordBlock::Kind kind, Area area) {
  collected_.push_back(Collected{kind, 0, true, area, {{}}});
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
  if (open_ >= 0) {
    auto& parts = collected_[static_cast<std::size_t>(open_)].parts;
    if (parts.empty()) parts.emplace_back();
    parts.back().push_back({row, column, ch});
    return;
  }
  for (Collected& block : collected_)
    if (block.claimed && block.area.holds(column, row)) block.parts.front().push_back({row, column, ch});
}

WordBlock Words::Composed(const Collected& collected) {
  WordBlock block{collected.kind, "", collected.columns, {}};
  std::vector<std::string> texts;
  for (const std::vector<Written>& part : collected.parts) {
    // By cell, in reading order; the last write to a cell is what it shows.
    std::map<std::pair<int, int>, std::uint8_t> cells;
    for (const Written& w : part) cells[{w.row, w.column}] = w.ch;
    std::string lines;
    int row = 0;
    int column = 0;
    for (const auto& [at, ch] : cells) {
      if (at.first != row) {
        if (row != 0) lines += '\n';
        row = at.first;
        column = at.second;
      }
      for (; column < at.second; ++column) lines += ' ';
      cp437::AppendUtf8(ch, lines);
      column = at.second + 1;
    }
    texts.push_back(Unwrapped(lines));
  }
  if (collected.kind == WordBlock::Kind::kTable) {
    block.cells = std::move(texts);
  } else {
    block.text = std::move(texts.front());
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
