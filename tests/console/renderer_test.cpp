#include "console/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "console/size_notice.h"
#include "console/xterm.h"

namespace {

using console::ByteUpdate;
using console::Capabilities;
using console::Painted;
using console::Pen;
using console::Screen;

// The xterm description cut down to `colors`; with `bce` false the erases are there but must
// not be used, as with tmux-256color.
Capabilities Ansi(int colors, bool bce = false) {
  Capabilities caps = console::XtermCapabilities();
  caps.colors = colors;
  for (int c = colors; c < 16; ++c) caps.setaf[c].clear();
  if (colors < 8) caps.setab = {};
  caps.bce = bce;
  return caps;
}

// The terminals of TERM=ansi, pcansi, cygwin or sun: automatic margins without the newline
// glitch, and some of the ways around them.
Capabilities EarlyWrap(int colors, const char* way) {
  Capabilities caps = Ansi(colors);
  caps.am = true;
  const std::string w = way;
  if (w == "margins") caps.rmam = "\x1b[?7l", caps.smam = "\x1b[?7h";
  if (w == "ich1") caps.ich1 = "\x1b[@";
  if (w == "insert mode") caps.smir = "\x1b[4h", caps.rmir = "\x1b[4l";
  return caps;
}

// A terminal that knows only the strings of Ansi() and EarlyWrap() and refuses anything else,
// including a line feed off the bottom and an erase that a real terminal would cut at the row's
// end. A write into the last column leaves the cursor past it, where a further write is refused
// (a real terminal would wrap or scroll); or, with `early_wrap`, takes the cursor to the next
// row at once, and in the last row is refused as the scroll it would be, unless the margins are
// off. An erase leaves blanks in the default foreground and, with `bce`, the pen's background,
// else the default one.
class FakeTerminal {
 public:
  struct Cell {
    char32_t glyph = U' ';
    Pen pen;
    bool written = false;
  };

  FakeTerminal(int rows, int columns, bool bce = false, bool early_wrap = false)
      : rows_(rows),
        columns_(columns),
        bce_(bce),
        early_wrap_(early_wrap),
        cells_(static_cast<std::size_t>(rows) * columns) {}

  // Empty when every byte was understood, else what went wrong.
  std::string Play(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
      const unsigned char b = bytes[at];
      if (b == 0x1B) {
        if (std::string e = Sequence(bytes, at); !e.empty()) return e;
      } else if (b == '\r') {
        column_ = 0, ++at;
      } else if (b == '\n') {
        if (++row_ >= rows_) return "line feed off the bottom";
        ++at;
      } else if (b == '\b') {
        if (column_ == 0 || column_ >= columns_) return "backspace at an edge";
        --column_, ++at;
      } else {
        const auto cp = cp437::DecodeUtf8(bytes, at);
        if (!cp || *cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0))
          return "control or invalid byte " + std::to_string(b);
        if (std::string e = Write(Cell{*cp, pen_, true}); !e.empty()) return e;
      }
    }
    return "";
  }

  const Cell& at(int row, int column) const { return cells_[row * columns_ + column]; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  std::string Write(const Cell& cell) {
    if (column_ >= columns_) return "write past the last column";
    Cell* const line = &cells_[static_cast<std::size_t>(row_) * columns_];
    if (inserting_) std::move_backward(line + column_, line + columns_ - 1, line + columns_);
    line[column_] = cell;
    if (!early_wrap_ || column_ + 1 < columns_) {
      ++column_;
    } else if (margins_) {
      if (row_ + 1 == rows_) return "the screen scrolled";
      ++row_, column_ = 0;
    }
    return "";
  }

  std::string Sequence(std::string_view bytes, std::size_t& at) {
    if (at + 1 >= bytes.size() || bytes[at + 1] != '[') return "ESC without [";
    std::vector<int> p{0};
    private_ = at + 2 < bytes.size() && bytes[at + 2] == '?';
    for (at += private_ ? 3 : 2; at < bytes.size(); ++at) {
      const char c = bytes[at];
      if (c >= '0' && c <= '9') {
        p.back() = p.back() * 10 + (c - '0');
      } else if (c == ';') {
        p.push_back(0);
      } else {
        ++at;
        return Final(c, p);
      }
    }
    return "unfinished sequence";
  }

  Cell Erased() const { return Cell{U' ', Pen{-1, bce_ ? pen_.background : -1, false}, false}; }

  std::string EraseFromCursor(int count) {
    if (column_ >= columns_ || count < 1 || column_ + count > columns_) return "erase past the edge";
    for (int c = column_; c < column_ + count; ++c) cells_[row_ * columns_ + c] = Erased();
    return "";
  }

  std::string Modes(char c, const std::vector<int>& p) {
    if (!early_wrap_ || p.size() != 1) return "unknown mode";
    if (private_ && p[0] == 7) {
      margins_ = c == 'h';
    } else if (!private_ && p[0] == 4) {
      inserting_ = c == 'h';
    } else {
      return "unknown mode";
    }
    return "";
  }

  std::string Insert(int count) {
    if (!early_wrap_ || column_ >= columns_) return "insert where none is known";
    Cell* const line = &cells_[static_cast<std::size_t>(row_) * columns_];
    const int kept = std::max(columns_ - column_ - std::max(count, 1), 0);
    std::move_backward(line + column_, line + column_ + kept, line + columns_);
    for (int c = column_; c < columns_ - kept; ++c) line[c] = Erased();
    return "";
  }

  std::string Final(char c, const std::vector<int>& p) {
    if (private_ && c != 'h' && c != 'l') return "unknown private sequence";
    switch (c) {
      case 'h':
      case 'l': return Modes(c, p);
      case '@': return p.size() == 1 ? Insert(p[0]) : "ich takes one number";
      case 'H':
        if (p.size() == 1 && p[0] == 0) {
          row_ = column_ = 0;
          return "";
        }
        if (p.size() != 2 || p[0] < 1 || p[0] > rows_ || p[1] < 1 || p[1] > columns_)
          return "cup off the window";
        row_ = p[0] - 1, column_ = p[1] - 1;
        return "";
      case 'C':
        if (column_ + p[0] >= columns_) return "cuf past the edge";
        column_ += p[0];
        return "";
      case 'J':
        if (p.size() != 1 || p[0] != 2) return "only a whole-screen erase is known";
        for (Cell& cell : cells_) cell = Erased();
        return "";
      case 'K':
        if (p.size() != 1 || p[0] != 0) return "only an erase to the row's end is known";
        return EraseFromCursor(columns_ - column_);
      case 'X': return p.size() == 1 ? EraseFromCursor(p[0]) : "ech takes one number";
      case 'm': return Sgr(p);
      default: return std::string("unknown final ") + c;
    }
  }

  std::string Sgr(const std::vector<int>& p) {
    for (int v : p) {
      if (v == 0)
        pen_ = Pen{};
      else if (v == 1)
        pen_.bold = true;
      else if (v >= 30 && v <= 37)
        pen_.foreground = v - 30;
      else if (v >= 90 && v <= 97)
        pen_.foreground = v - 90 + 8;
      else if (v >= 40 && v <= 47)
        pen_.background = v - 40;
      else
        return "unknown SGR " + std::to_string(v);
    }
    return "";
  }

  int rows_, columns_;
  bool bce_, early_wrap_;
  std::vector<Cell> cells_;
  int row_ = 0, column_ = 0;
  Pen pen_;
  bool private_ = false, margins_ = true, inserting_ = false;
};

// With `corner` false the bottom-right cell is not compared.
::testing::AssertionResult ShowsModel(const FakeTerminal& term, const Screen& screen, int colors,
                                      bool corner = true) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (!corner && r == Screen::kRows && c == Screen::kColumns) continue;
      const auto& cell = term.at(r - 1, c - 1);
      const auto& want = screen.at(c, r);
      const Pen pen = console::PenFor(want.colour, colors);
      // A blank's foreground cannot be seen; its background can.
      const bool seen = cell.glyph == U' ' ? cell.pen.background == pen.background : cell.pen == pen;
      if (cell.glyph != cp437::kGlyphs[want.ch] || !seen)
        return ::testing::AssertionFailure() << "cell (" << c << ", " << r << ") differs";
    }
  }
  if (term.row() != screen.cursor_row() - 1 || term.column() != screen.cursor_column() - 1)
    return ::testing::AssertionFailure()
           << "cursor at (" << term.column() + 1 << ", " << term.row() + 1 << ")";
  return ::testing::AssertionSuccess();
}

// One random change to the model: a write, a run of blanks, a move, a colour, a clear or a scroll.
void RandomChange(Screen& screen, std::mt19937& random) {
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  switch (pick(12)) {
    case 0: screen.MoveCursor(1 + pick(80), 1 + pick(25)); break;
    case 1: screen.SetForeground(pick(16)); break;
    case 2: screen.SetBackground(pick(8)); break;
    case 3:
      if (pick(20) == 0) screen.Clear();
      break;
    case 4: screen.NewLine(); break;
    case 5:
      for (int n = pick(120); n > 0; --n) screen.Put(pick(8) ? ' ' : 0);
      break;
    default: screen.Put(static_cast<std::uint8_t>(pick(4) ? 32 + pick(224) : pick(256))); break;
  }
}

// Random changes frame after frame: the terminal must show the model after every frame,
// whatever shortcuts the renderer took.
TEST(Renderer, TerminalMatchesTheModelAfterEveryFrame) {
  for (const bool bce : {false, true})
    for (int colors : {0, 8, 16, 256}) {
      SCOPED_TRACE(::testing::Message() << "colors " << colors << ", bce " << bce);
      const Capabilities caps = Ansi(colors, bce);
      std::mt19937 random(colors + 1);
      Screen screen;
      FakeTerminal term(30, 100, bce);
      std::optional<Painted> shown;
      for (int frame = 0; frame < 400; ++frame) {
        if (frame % 97 == 0) shown.reset();  // a redraw, as after a resize
        for (int op = static_cast<int>(random() % 40); op > 0; --op) RandomChange(screen, random);
        const ByteUpdate out = console::Render(shown, screen, caps);
        ASSERT_EQ(term.Play(out.bytes), "") << "frame " << frame;
        ASSERT_TRUE(ShowsModel(term, screen, colors)) << "frame " << frame;
        shown = out.after;
      }
    }
}

// On a terminal that wraps as soon as the last column is written, the same, in windows of the
// screen's size and larger; only where the window's bottom-right cell is the model's and there
// is no way to write it without scrolling may that cell differ.
TEST(Renderer, EarlyWrapTerminalMatchesTheModelAfterEveryFrame) {
  for (const char* way : {"margins", "ich1", "insert mode", "none"})
    for (const console::WindowSize window : {console::WindowSize{25, 80}, {31, 80}, {25, 81}, {30, 100}})
      for (int colors : {0, 8, 16}) {
        SCOPED_TRACE(::testing::Message()
                     << way << ", " << window.columns << "x" << window.rows << ", colors " << colors);
        const Capabilities caps = EarlyWrap(colors, way);
        const bool corner = std::string(way) != "none" || window != console::WindowSize{25, 80};
        std::mt19937 random(colors + 7);
        Screen screen;
        FakeTerminal term(window.rows, window.columns, false, true);
        std::optional<Painted> shown;
        for (int frame = 0; frame < 200; ++frame) {
          if (frame % 97 == 0) shown.reset();
          for (int op = static_cast<int>(random() % 40); op > 0; --op) RandomChange(screen, random);
          const ByteUpdate out = console::Render(shown, screen, caps, window);
          ASSERT_EQ(term.Play(out.bytes), "") << "frame " << frame;
          ASSERT_TRUE(ShowsModel(term, screen, colors, corner)) << "frame " << frame;
          shown = out.after;
        }
      }
}

// Every cell an x but the bottom-right one, which the model only ever holds as a blank: drawn
// whole, then scrolled to another background. The end of the first frame shows the way taken.
TEST(Renderer, BottomRightCellOfAnEarlyWrapTerminalNeverScrolls) {
  struct Case {
    const char* way;
    std::string frame_end;  // from the x at (79, 25) on
  };
  const Case cases[] = {
      {"margins", "x\x1b[?7l \x1b[?7h\x1b[1;1H"},
      {"ich1", "x\b \b\x1b[@x\x1b[1;1H"},
      {"insert mode", "x\b \b\x1b[4hx\x1b[4l\x1b[1;1H"},
      {"none", "x\x1b[1;1H"},
  };
  for (const Case& c : cases) {
    const Capabilities caps = EarlyWrap(16, c.way);
    const bool drawn = std::string(c.way) != "none";
    Screen screen;
    screen.SetForeground(14);
    screen.SetBackground(1);
    screen.Clear();
    for (int n = 0; n < Screen::kRows * Screen::kColumns - 1; ++n) screen.Put('x');
    screen.MoveCursor(1, 1);
    FakeTerminal term(Screen::kRows, Screen::kColumns, false, true);
    const ByteUpdate first = console::Render(std::nullopt, screen, caps);
    ASSERT_EQ(term.Play(first.bytes), "") << c.way;
    EXPECT_TRUE(ShowsModel(term, screen, 16, drawn)) << c.way;
    EXPECT_EQ(first.bytes.substr(first.bytes.size() - c.frame_end.size()), c.frame_end) << c.way;
    EXPECT_EQ(term.at(24, 79).written, drawn) << c.way;

    screen.SetBackground(4);
    screen.MoveCursor(1, 25);
    screen.NewLine();
    screen.MoveCursor(1, 1);
    ASSERT_EQ(term.Play(console::Render(first.after, screen, caps).bytes), "") << c.way;
    EXPECT_TRUE(ShowsModel(term, screen, 16, drawn)) << c.way;
  }
}

// A model painted yellow on blue with the cursor at (27, 15), and the terminal showing it; a
// star at (1, 1) leaves the pen yellow on blue, and `text_rows` rows from row 3 on hold 60 x's.
struct Painting {
  Screen screen;
  Painted shown;
  Capabilities caps;
  explicit Painting(int colors, bool bce = false, int text_rows = 0) : caps(Ansi(colors, bce)) {
    screen.SetForeground(14);
    screen.SetBackground(1);
    screen.Clear();
    screen.Put('*');
    for (int row = 3; row < 3 + text_rows; ++row) {
      screen.MoveCursor(1, row);
      for (int n = 0; n < 60; ++n) screen.Put('x');
    }
    screen.MoveCursor(27, 15);
    shown = console::Render(std::nullopt, screen, caps).after;
  }
  std::string Next() const { return console::Render(shown, screen, caps).bytes; }
};

void PutBlanks(Screen& s, int count) {
  for (int n = 0; n < count; ++n) s.Put(' ');
}

TEST(Renderer, SendsOnlyWhatChanged) {
  struct Case {
    const char* name;
    void (*change)(Screen&);
    std::string bytes;
  };
  const Case cases[] = {
      {"nothing", [](Screen&) {}, ""},
      {"echo at the cursor", [](Screen& s) { s.Put('A'); }, "A"},
      {"a glyph's UTF-8", [](Screen& s) { s.Put(165); }, "Ñ"},
      {"cursor one back", [](Screen& s) { s.MoveCursor(26, 15); }, "\b"},
      {"cursor to the next row's start", [](Screen& s) { s.MoveCursor(1, 16); }, "\r\n"},
      {"cursor elsewhere", [](Screen& s) { s.MoveCursor(5, 3); }, "\x1b[3;5H"},
      {"a run is one move",
       [](Screen& s) { s.MoveCursor(5, 3), s.Put('a'), s.Put('b'), s.MoveCursor(27, 15); },
       "\x1b[3;5Hab\x1b[15;27H"},
      {"a short unchanged gap is written again",
       [](Screen& s) { s.Put('a'), s.MoveCursor(30, 15), s.Put('b'); }, "a  b"},
      {"a long gap is skipped", [](Screen& s) { s.Put('a'), s.MoveCursor(60, 15), s.Put('b'); },
       "a\x1b[32Cb"},
      {"colour only where it changes",
       [](Screen& s) { s.SetForeground(7), s.Put('a'), s.Put('b'), s.SetForeground(14), s.Put('c'); },
       "\x1b[37mab\x1b[93mc"},
      {"blank cells keep their background", [](Screen& s) { s.SetBackground(4), s.Put(' '); }, "\x1b[41m "},
  };
  for (const Case& c : cases) {
    Painting p(256);
    c.change(p.screen);
    EXPECT_EQ(p.Next(), c.bytes) << c.name;
  }
}

// Ten rows of text; with bce runs of blanks go as erases, and a clear when it is shorter, but
// only where the erase and any move it makes needed cost less than writing the blanks.
TEST(Renderer, ErasesBlanksWhereTheTerminalFillsTheirBackground) {
  struct Case {
    const char* name;
    void (*change)(Screen&);
    std::string bytes;  // with bce; without it no erase at all
  };
  const Case cases[] = {
      {"blanks to the row's end: el", [](Screen& s) { s.MoveCursor(1, 3), PutBlanks(s, 60); },
       "\x1b[3;1H\x1b[K\x1b[15;27H"},
      {"blanks before text: ech", [](Screen& s) { s.MoveCursor(1, 3), PutBlanks(s, 20); },
       "\x1b[3;1H\x1b[20X\x1b[15;27H"},
      {"three blanks are shorter written", [](Screen& s) { s.MoveCursor(1, 3), PutBlanks(s, 3); },
       "\x1b[3;1H   \x1b[15;27H"},
      {"an erase then a move to the next change",
       [](Screen& s) { s.MoveCursor(1, 3), PutBlanks(s, 20), s.Put('y'); },
       "\x1b[3;1H\x1b[20X\x1b[20Cy\x1b[15;27H"},
      {"six blanks and a change are shorter written",
       [](Screen& s) { s.MoveCursor(1, 3), PutBlanks(s, 6), s.Put('y'); }, "\x1b[3;1H      y\x1b[15;27H"},
      {"the erase takes the blanks' background",
       [](Screen& s) { s.SetBackground(4), s.MoveCursor(1, 3), PutBlanks(s, 60); },
       "\x1b[3;1H\x1b[41m\x1b[60X\x1b[15;27H"},
      {"a blank's foreground is not sent",
       [](Screen& s) { s.SetForeground(7), s.MoveCursor(1, 20), PutBlanks(s, 80); }, ""},
      {"many rows turning blank: one clear", [](Screen& s) { s.Clear(); }, "\x1b[H\x1b[2J\x1b[15;27H"},
      {"a clear to the new background", [](Screen& s) { s.SetBackground(2), s.Clear(); },
       "\x1b[42m\x1b[H\x1b[2J\x1b[15;27H"},
  };
  for (const Case& c : cases) {
    for (const bool bce : {true, false}) {
      Painting p(256, bce, 10);
      c.change(p.screen);
      p.screen.MoveCursor(27, 15);
      const std::string bytes = p.Next();
      if (bce) {
        EXPECT_EQ(bytes, c.bytes) << c.name;
      } else {
        for (const char* erase : {"\x1b[K", "X", "\x1b[2J"})
          EXPECT_EQ(bytes.find(erase), std::string::npos) << c.name << ": " << erase << " without bce";
      }
    }
  }
}

// The clear takes the blanks' foreground too: a terminal that keeps it in erased cells draws
// the cursor over a blank in the page's colours, not in its default ones.
TEST(Renderer, FirstFrameWithBceClearsToTheCommonBackground) {
  Painting p(256, true);
  EXPECT_EQ(console::Render(std::nullopt, p.screen, p.caps).bytes,
            "\x1b[0m\x1b[93m\x1b[44m\x1b[H\x1b[2J*\x1b[15;27H");
}

TEST(Renderer, FirstFrameWithoutBceClearsThenPaintsEveryCell) {
  Painting p(256);
  const std::string bytes = console::Render(std::nullopt, p.screen, Ansi(256)).bytes;
  const std::string start = "\x1b[0m\x1b[H\x1b[2J\x1b[93m\x1b[44m";
  EXPECT_EQ(bytes.rfind(start, 0), 0u);
  // Every cell once, a CR LF before each row after the first, one move to the cursor.
  const std::size_t cells = 2000;
  const std::size_t row_starts = 48;
  EXPECT_EQ(bytes.size(), start.size() + cells + row_starts + std::string("\x1b[15;27H").size());
}

TEST(Renderer, BrightColoursWithEightColoursAreBold) {
  struct Case {
    int foreground, background;
    std::string bytes;
  };
  const Case cases[] = {
      {14, 1, "a"},                        // unchanged: yellow on blue is bold, 3, 4
      {6, 1, "\x1b[0m\x1b[33m\x1b[44ma"},  // brown: bold off, so everything again
      {12, 1, "\x1b[31ma"},                // light red: bold stays
      {7, 0, "\x1b[0m\x1b[37m\x1b[40ma"},
  };
  for (const Case& c : cases) {
    Painting p(8);
    p.screen.SetForeground(c.foreground);
    p.screen.SetBackground(c.background);
    p.screen.Put('a');
    EXPECT_EQ(p.Next(), c.bytes) << c.foreground << " on " << c.background;
  }
  EXPECT_EQ(console::PenFor(console::MakeColour(14, 1), 8), (Pen{3, 4, true}));
  EXPECT_EQ(console::PenFor(console::MakeColour(14, 1), 16), (Pen{11, 4, false}));
  EXPECT_EQ(console::PenFor(console::MakeColour(4, 6), 256), (Pen{1, 3, false}));  // red on brown
}

TEST(SizeNotice, FitsAnyWindowWithoutWritingItsLastCell) {
  struct Case {
    int rows, columns;
  };
  for (const Case& c : {Case{20, 60}, Case{24, 80}, Case{25, 79}, Case{3, 10}, Case{1, 1}, Case{1, 2},
                        Case{2, 1}, Case{100, 5}}) {
    FakeTerminal term(c.rows, c.columns);
    const std::string bytes = console::RenderNotice({c.rows, c.columns}, Ansi(256));
    ASSERT_EQ(term.Play(bytes), "") << c.columns << "x" << c.rows;
    EXPECT_FALSE(term.at(c.rows - 1, c.columns - 1).written) << c.columns << "x" << c.rows;
    // The same rows as a display of cells gets them.
    const std::vector<std::u32string> rows = console::NoticeRows({c.rows, c.columns});
    ASSERT_LE(static_cast<int>(rows.size()), c.rows) << c.columns << "x" << c.rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const bool last = static_cast<int>(r) == c.rows - 1;
      EXPECT_LE(static_cast<int>(rows[r].size()), c.columns - (last ? 1 : 0)) << c.columns << "x" << c.rows;
      for (std::size_t col = 0; col < rows[r].size(); ++col)
        EXPECT_EQ(rows[r][col], term.at(static_cast<int>(r), static_cast<int>(col)).glyph)
            << c.columns << "x" << c.rows << " at " << r << "," << col;
    }
  }
}

TEST(SizeNotice, SaysTheSizeNeededTheSizeThereIsAndHowToLeave) {
  FakeTerminal term(20, 60);
  ASSERT_EQ(term.Play(console::RenderNotice({20, 60}, Ansi(256))), "");
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) {
    std::string line;
    for (int c = 0; c < 60; ++c) cp437::AppendUtf8(*cp437::ByteFor(term.at(r, c).glyph), line);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 3u);
  const std::string size_text = rows[0] + " " + rows[1];
  EXPECT_EQ(size_text, console::NoticeText({20, 60})[0]);
  EXPECT_NE(size_text.find("80 columnas por 25 filas"), std::string::npos);
  EXPECT_NE(size_text.find("60 columnas por 20 filas"), std::string::npos);
  EXPECT_EQ(rows[2], "Pulse Ctrl-C para salir.");  // a line of its own
}

// A terminal that reports no size does not know it: LINES and COLUMNS decide, else 80x25.
TEST(SizeNotice, AWindowOfNoSizeTakesLinesAndColumnsElse80x25) {
  struct Case {
    console::WindowSize reported;
    const char *lines, *columns;
    console::WindowSize size;
  };
  const Case cases[] = {
      {{0, 0}, nullptr, nullptr, {25, 80}}, {{0, 0}, "40", "132", {40, 132}},
      {{0, 0}, "24", nullptr, {24, 80}},    {{0, 0}, "", "x1", {25, 80}},
      {{0, 0}, "-5", "0", {25, 80}},        {{0, 0}, "99999999999", "12a", {25, 80}},
      {{0, 100}, "30", "40", {30, 100}},    {{20, 60}, "40", "132", {20, 60}},
      {{1, 1}, nullptr, nullptr, {1, 1}},
  };
  for (const Case& c : cases) {
    const console::WindowSize size = console::SizeOrAssumed(c.reported, c.lines, c.columns);
    EXPECT_EQ(size, c.size) << c.reported.rows << "x" << c.reported.columns << ", LINES "
                            << (c.lines ? c.lines : "unset") << ", COLUMNS "
                            << (c.columns ? c.columns : "unset") << ": got " << size.rows << "x"
                            << size.columns;
  }
}

}  // namespace
