// The yardstick for start, key and exit times: a bare ncurses program that draws a framed page,
// draws a second one on a key, and on the next key draws a closing frame and ends.
#include <ncurses.h>

#include <clocale>
#include <cwchar>

namespace {

void PutGlyph(int row, int column, const wchar_t* glyph) {
  cchar_t cell;
  setcchar(&cell, glyph, A_NORMAL, 0, nullptr);
  mvadd_wch(row, column, &cell);
}

// A double-line border over the 79 columns a page uses, and one line of text inside it.
void DrawFrame(short pair, const char* text) {
  bkgdset(COLOR_PAIR(pair));
  erase();
  attrset(COLOR_PAIR(pair));
  for (int column = 1; column < 78; ++column) {
    PutGlyph(0, column, L"═");
    PutGlyph(24, column, L"═");
  }
  for (int row = 1; row < 24; ++row) {
    PutGlyph(row, 0, L"║");
    PutGlyph(row, 78, L"║");
  }
  PutGlyph(0, 0, L"╔");
  PutGlyph(0, 78, L"╗");
  PutGlyph(24, 0, L"╚");
  PutGlyph(24, 78, L"╝");
  mvaddstr(6, 2, text);
  refresh();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  const short yellow = COLORS >= 16 ? 11 : COLOR_YELLOW;
  init_pair(1, yellow, COLOR_BLUE);
  init_pair(2, COLOR_WHITE, COLOR_BLACK);
  DrawFrame(1, "  Primera pantalla de referencia");
  getch();
  DrawFrame(1, "  Segunda pantalla de referencia");
  getch();
  DrawFrame(2, "  Fin");
  endwin();
  return 0;
}
