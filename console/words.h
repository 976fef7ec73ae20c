// What a screen says in words, taken from what its page writes: headings, paragraphs and
// tables, in the order the page opens them. The cells stay the picture; these words are what
// a reader is given in their place (the web page's readable text and its screen reader's).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/screen.h"

namespace console {

struct WordBlock {
  enum class Kind : std::uint8_t { kHeading, kParagraph, kTable };
  Kind kind = Kind::kParagraph;
  std::string text;                // a heading's or a paragraph's words, on one line
  int columns = 0;                 // a table's
  std::vector<std::string> cells;  // a table's, row by row; "" for an empty cell
  friend bool operator==(const WordBlock&, const WordBlock&) = default;
};

// A cell of the screen, 1-based, and a rectangle of them.
struct Area {
  int column = 1;
  int row = 1;
  int width = 0;
  int height = 1;
  bool holds(int c, int r) const { return c >= column && c < column + width && r >= row && r < row + height; }
};

// Kept in place, with no heap: the model is written on every edition, and only the page reads
// the words, composed when it asks for them.
class Words {
 public:
  // More blocks than any screen opens; the words of a block opened past them are not kept.
  static constexpr int kMaxBlocks = 48;

  // A block as opened: its words are composed from the cells written to it.
  struct Block {
    WordBlock::Kind kind = WordBlock::Kind::kParagraph;
    int columns = 0;  // a table's
    int parts = 1;    // a table's cells so far
    bool claimed = false;
    Area area;
  };

  // A cleared screen says nothing yet.
  void Clear();

  // What is written from here to End() is one block, set in reading order by where it lands:
  // a row is a line, a later write over a cell replaces it, and a paragraph's lines are
  // joined as running text (a word cut with a hyphen at a line end made whole).
  void Begin(WordBlock::Kind kind, int columns = 0);
  // In a table: the next cell, left to right, then row by row; an empty cell is one with
  // nothing written.
  void NextCell();
  void End() { open_ = kNone; }
  // A block of whatever is written inside `area` from now until the screen is cleared,
  // written in one go or in pieces: for words set among a picture's glyphs on the same rows.
  void Claim(WordBlock::Kind kind, Area area);
  // A typed line's echo, from (column, row) on, wrapping as the screen does; put into the
  // open block, if any.
  void Typed(int column, int row, std::span<const std::uint8_t> bytes);

  // `ch` written at (column, row). A cell holds the words of the block that wrote it last.
  void Put(int column, int row, std::uint8_t ch);

  // The blocks opened since the screen was cleared, in order.
  std::span<const Block> opened() const { return {blocks_.data(), static_cast<std::size_t>(count_)}; }
  // The words of `part` (a table's cell, else 0) of the opened block `block`, UTF-8 on one
  // line, appended to `out`.
  void AppendText(int block, int part, std::string& out) const;
  // The blocks so far, composed; a block with no words is left out.
  std::vector<WordBlock> blocks() const;
  // How many times the screen has been cleared: a new number is a new screen.
  int screen() const { return screen_; }

 private:
  static constexpr int kNone = -1;
  static constexpr int kMaxParts = 256;
  // The block that wrote a cell last (1-based: 0 is none), which of its parts, and what.
  struct Written {
    std::uint8_t block = 0;
    std::uint8_t part = 0;
    std::uint8_t ch = 0;
  };

  std::array<Block, kMaxBlocks> blocks_{};
  int count_ = 0;
  int open_ = kNone;  // the block open between Begin and End; kMaxBlocks for one not kept
  std::array<Written, static_cast<std::size_t>(Screen::kColumns) * Screen::kRows> written_{};
  int screen_ = 0;
};

}  // namespace console
