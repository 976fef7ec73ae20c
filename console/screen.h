// The 80x25 cell model of the colour text console: cells, cursor, colours, wrap and scroll.
#pragma once

#include <array>
#include <cstdint>

namespace console {

// Colour attribute of a cell: foreground 0-15 in the low nibble, background 0-7 above it.
using Colour = std::uint8_t;
constexpr Colour MakeColour(int foreground, int background) {
  return static_cast<Colour>((foreground & 0x0F) | ((background & 0x07) << 4));
}
constexpr int Foreground(Colour c) { return c & 0x0F; }
constexpr int Background(Colour c) { return (c >> 4) & 0x07; }

struct Cell {
  std::uint8_t ch = ' ';
  Colour colour = MakeColour(7, 0);
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // Positions are 1-based (column, row).
  const Cell& at(int column, int row) const { return cells_[row - 1][column - 1]; }
  int cursor_column() const { return column_; }
  int cursor_row() const { return row_; }
  Colour colour() const { return colour_; }

  void Clear();
  void MoveCursor(int column, int row);
  void SetForeground(int foreground);
  void SetBackground(int background);
  void Put(std::uint8_t ch);
  void NewLine();

 private:
  void ScrollUp();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  Colour colour_ = MakeColour(7, 0);
};

// Whether row `row` (1-based) holds the same cells in `a` and `b`.
bool SameRow(const Screen& a, const Screen& b, int row);

}  // namespace console
