// The console operations every page uses: writes into the cell model, keys and the input
// stream from a backend.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "console/backend.h"
#include "console/code_page.h"
#include "console/line_editor.h"
#include "console/screen.h"

namespace console {

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  const Screen& screen() const { return screen_; }

  void ClearScreen() { screen_.Clear(); }
  void MoveCursor(int column, int row) { screen_.MoveCursor(column, row); }
  void SetTextColour(int foreground) { screen_.SetForeground(foreground); }
  void SetBackground(int background) { screen_.SetBackground(background); }
  void WriteText(const cp437::Text& text);
  void WriteChar(std::uint8_t ch) { screen_.Put(ch); }
  void WriteNumber(int value);
  void EndLine() { screen_.NewLine(); }

  // One key, not echoed. A key without a character gives 0, then its scan code.
  std::uint8_t GetKey();

  // The input stream of typed lines, each followed by carriage return and line feed.
  std::uint8_t ReadInputChar();
  bool AtLineEnd();
  // The next line read starts with `text` (code page bytes) already typed: echoed when it is
  // read, and edited as if typed. What the line editor would not take is left out, and what
  // goes past a line's length.
  void TypeAhead(std::span<const std::uint8_t> text);

  // Puts everything written so far on the display.
  void Flush() { backend_.Show(screen_); }

 private:
  void FillStream();

  Backend& backend_;
  Screen screen_;
  std::optional<std::uint8_t> waiting_scan_;
  std::array<std::uint8_t, kMaxLineLength + 2> stream_{};
  std::size_t stream_at_ = 0;
  std::size_t stream_end_ = 0;
  LineBuffer ahead_{};
  std::size_t ahead_length_ = 0;
};

}  // namespace console
