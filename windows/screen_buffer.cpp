/*
 * Turns model cells into console cells and writes them at positions offset by the window's left
 * and top. A full draw or a notice clears the window first, while a draw with a known earlier
 * screen writes just the changed spans. Both place the cursor last, and the first refused call
 * ends the work with false, leaving earlier writes on show.
 */
#include "windows/screen_buffer.h"

#include <array>
#include <string>
#include <vector>

#include "console/size_notice.h"
#include "windows/cells.h"

namespace windows {
namespace {

CHAR_INFO CharInfo(const console::Cell& cell) {
  const ConsoleCell shown = CellFor(cell);
  CHAR_INFO info{};
  info.Char.UnicodeChar = static_cast<WCHAR>(shown.ch);
  info.Attributes = shown.attributes;
  return info;
}

}  // namespace

bool ScreenBuffer::Draw(const SMALL_RECT& window, const std::optional<console::Screen>& before,
                        const console::Screen& screen) {
  if (!before && !Blank(window)) return false;
  std::array<CHAR_INFO, console::Screen::kColumns> row{};
  const COORD size{static_cast<SHORT>(console::Screen::kColumns), 1};
  for (const Span& span : ChangedSpans(before, screen)) {
    // Spans count from 0 and the model from 1, hence the added ones. Entries outside the span may
    // be left from earlier spans, but the write below does not read them.
    for (int column = span.first; column < span.end; ++column)
      row[column] = CharInfo(screen.at(column + 1, span.row + 1));
    const auto top = static_cast<SHORT>(window.Top + span.row);
    // The rectangle's right edge is inclusive while `span.end` is not: with Left 10, a span from 3
    // to 7 fills columns 13 to 16 from `row[3]` to `row[6]`.
    SMALL_RECT rect{static_cast<SHORT>(window.Left + span.first), top,
                    static_cast<SHORT>(window.Left + span.end - 1), top};
    if (!WriteConsoleOutputW(out_, row.data(), size, COORD{static_cast<SHORT>(span.first), 0}, &rect))
      return false;
  }
  return PlaceCursor(window, screen.cursor_row() - 1, screen.cursor_column() - 1);
}

bool ScreenBuffer::DrawNotice(const SMALL_RECT& window, console::WindowSize size) {
  if (!Blank(window)) return false;
  const std::vector<std::u32string> rows = console::NoticeRows(size);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::wstring text(rows[r].begin(), rows[r].end());  // the notice's glyphs are all in the BMP
    DWORD written = 0;
    const COORD at{window.Left, static_cast<SHORT>(window.Top + r)};
    if (!text.empty() &&
        !WriteConsoleOutputCharacterW(out_, text.data(), static_cast<DWORD>(text.size()), at, &written))
      return false;
  }
  return PlaceCursor(window, 0, 0);
}

bool ScreenBuffer::Blank(const SMALL_RECT& window) {
  // Both edges belong to the window, so Left 0 and Right 79 give 80 cells.
  const auto width = static_cast<DWORD>(window.Right) - static_cast<DWORD>(window.Left) + 1;
  for (SHORT y = window.Top; y <= window.Bottom; ++y) {
    DWORD written = 0;
    const COORD at{window.Left, y};
    if (!FillConsoleOutputCharacterW(out_, L' ', width, at, &written) ||
        !FillConsoleOutputAttribute(out_, blank_, width, at, &written))
      return false;
  }
  return true;
}

bool ScreenBuffer::PlaceCursor(const SMALL_RECT& window, int row, int column) {
  return SetConsoleCursorPosition(out_, COORD{static_cast<SHORT>(window.Left + column),
                                              static_cast<SHORT>(window.Top + row)}) != 0;
}

}  // namespace windows
