#include "console/line_editor.h"

namespace console {
namespace {

// Erases the last echoed character; the cursor never moves back past column 1 of its row.
void EraseLast(Screen& screen) {
  const int column = screen.cursor_column();
  if (column == 1) return;
  screen.MoveCursor(column - 1, screen.cursor_row());
  screen.Put(' ');
  screen.MoveCursor(column - 1, screen.cursor_row());
}

bool Accepted(std::uint8_t ch) { return ch >= 32; }

}  // namespace

std::size_t ReadEditedLine(Screen& screen, Backend& backend, LineBuffer& line, std::size_t typed) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < typed && i < line.size(); ++i) {
    if (!Accepted(line[i])) continue;
    line[length++] = line[i];
    screen.Put(line[i]);
  }
  for (;;) {
    const Key key = backend.WaitKey(screen);
    if (key.ch == 0) continue;  // keys without a character mean nothing to a line
    if (Accepted(key.ch)) {
      if (length < line.size()) {
        line[length++] = key.ch;
        screen.Put(key.ch);
      }
    } else if (key.pasted) {
      continue;  // a pasted control byte must never edit or end the line
    } else if (key.ch == kEnter) {
      screen.NewLine();
      return length;
    } else if (key.ch == kBackspace && length > 0) {
      --length;
      EraseLast(screen);
    } else if (key.ch == kEscape) {
      for (; length > 0; --length) EraseLast(screen);
    }
  }
}

}  // namespace console
