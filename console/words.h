// What a screen says in words, taken from what its page writes: headings, paragraphs and
// tables, in the order the page opens them. The cells stay the picture; these words are what
// a reader is given in their place (the web page's readable text and its screen reader's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

class Words {
 public:
  // A cleared screen says nothing yet.
  void Clear();

  // What is written from here to End() is one block, set in reading order by where it lands:
  // a row is a line, a later write over a cell replaces it, and a paragraph's lines are
  // joined as running text (a word cut with a hyphen at a line end made whole).
  void Begin(WordBlock::Kind kind, int columns = 0);
  // In a table: the next cell, left to right, then row by row; an empty cell is one with
  // nothing written.
  void NextCell();
  void End();
  // A block of whatever is written inside `area` from now until the screen is cleared,
  // written in one go or in pieces: for words set among a picture's glyphs on the same rows.
  void Claim(WordBlock::Kind kind, Area area);
  // A typed line's echo, from (column, row) on, wrapping as the screen does; put into the
  // open block, if any.
  void Typed(int column, int row, const std::vector<std::uint8_t>& bytes);

  // `ch` written at (column, row).
  void Put(int column, int row, std::uint8_t ch);

  // The blocks so far; a block with no words is left out.
  std::vector<WordBlock> blocks() const;
  // How many times the screen has been cleared: a new number is a new screen.
  int screen() const { return screen_; }

 private:
  struct Written {
    std::uint16_t at;   // the cell of the screen, row by row from 0
    std::uint8_t part;  // a table's cell, else 0
    std::uint8_t ch;
  };
  struct Collected {
    WordBlock::Kind kind;
    int columns = 0;
    bool claimed = false;
    Area area;
    int parts = 1;  // a table's cells so far
    std::vector<Written> written;
  };
  static WordBlock Composed(const Collected& collected);

  std::vector<Collected> collected_;
  int open_ = -1;  // the index of the block open between Begin and End
  int screen_ = 0;
};

}  // namespace console
