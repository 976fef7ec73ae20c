#include "console/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "console/size_notice.h"

namespace {

using console::Capabilities;
using console::Frame;
using console::Painted;
using console::Pen;
using console::Screen;

Capabilities Ansi(int colors) {
  Capabilities caps;
  caps.colors = colors;
  caps.clear = "\x1b[H\x1b[2J";
  caps.sgr0 = "\x1b[0m";
  caps.bold = "\x1b[1m";
  caps.cup = [](int r, int c) { return "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H"; };
  caps.cuf = [](int n) { return "\x1b[" + std::to_string(n) + "C"; };
  for (int c = 0; c < 16 && c < colors; ++c)
    caps.setaf[c] = c < 8 ? "\x1b[3" + std::to_string(c) + "m" : "\x1b[9" + std::to_string(c - 8) + "m";
  for (int c = 0; c < 8 && colors >= 8; ++c) caps.setab[c] = "\x1b[4" + std::to_string(c) + "m";
  return caps;
}

// A terminal that knows only the strings of Ansi() and refuses anything else, including a
// write past the last column (which a real terminal would wrap or scroll) and a line feed
// off the bottom.
class FakeTerminal {
 public:
  struct Cell {
    char32_t glyph = U' ';
    Pen pen;
    bool written = false;
  };

  FakeTerminal(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns) {}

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
        if (column_ >= columns_) return "write past the last column";
        cells_[row_ * columns_ + column_++] = Cell{*cp, pen_, true};
      }
    }
    return "";
  }

  const Cell& at(int row, int column) const { return cells_[row * columns_ + column]; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  std::string Sequence(std::string_view bytes, std::size_t& at) {
    if (at + 1 >= bytes.size() || bytes[at + 1] != '[') return "ESC without [";
    std::vector<int> p{0};
    for (at += 2; at < bytes.size(); ++at) {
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

  std::string Final(char c, const std::vector<int>& p) {
    switch (c) {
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
        for (Cell& cell : cells_) cell = Cell{U' ', Pen{-1, pen_.background, false}, false};
        return "";
      case 'm':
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
      default: return std::string("unknown final ") + c;
    }
  }

  int rows_, columns_;
  std::vector<Cell> cells_;
  int row_ = 0, column_ = 0;
  Pen pen_;
};

::testing::AssertionResult ShowsModel(const FakeTerminal& term, const Screen& screen, int colors) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const auto& cell = term.at(r - 1, c - 1);
      const auto& want = screen.at(c, r);
      if (cell.glyph != cp437::kGlyphs[want.ch] || !(cell.pen == console::PenFor(want.colour, colors)))
        return ::testing::AssertionFailure() << "cell (" << c << ", " << r << ") differs";
    }
  }
  if (term.row() != screen.cursor_row() - 1 || term.column() != screen.cursor_column() - 1)
    return ::testing::AssertionFailure()
           << "cursor at (" << term.column() + 1 << ", " << term.row() + 1 << ")";
  return ::testing::AssertionSuccess();
}

// Random writes, moves, colours, clears and scrolls, frame after frame: the terminal must show
// the model after every frame, whatever shortcuts the renderer took.
TEST(Renderer, TerminalMatchesTheModelAfterEveryFrame) {
  for (int colors : {0, 8, 16, 256}) {
    const Capabilities caps = Ansi(colors);
    std::mt19937 random(colors + 1);
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    Screen screen;
    FakeTerminal term(30, 100);
    std::optional<Painted> shown;
    for (int frame = 0; frame < 400; ++frame) {
      if (frame % 97 == 0) shown.reset();  // a redraw, as after a resize
      for (int op = pick(40); op > 0; --op) {
        switch (pick(12)) {
          case 0: screen.MoveCursor(1 + pick(80), 1 + pick(25)); break;
          case 1: screen.SetForeground(pick(16)); break;
          case 2: screen.SetBackground(pick(8)); break;
          case 3:
            if (pick(20) == 0) screen.Clear();
            break;
          case 4: screen.NewLine(); break;
          default: screen.Put(static_cast<std::uint8_t>(pick(4) ? 32 + pick(224) : pick(256))); break;
        }
      }
      const Frame out = console::Render(shown, screen, caps);
      ASSERT_EQ(term.Play(out.bytes), "") << "colors " << colors << ", frame " << frame;
      ASSERT_TRUE(ShowsModel(term, screen, colors)) << "colors " << colors << ", frame " << frame;
      shown = out.after;
    }
  }
}

// A model painted yellow on blue with the cursor at (27, 15), and the terminal showing it.
struct Painting {
  Screen screen;
  Painted shown;
  explicit Painting(int colors) {
    screen.SetForeground(14);
    screen.SetBackground(1);
    screen.Clear();
    screen.MoveCursor(27, 15);
    shown = console::Render(std::nullopt, screen, Ansi(colors)).after;
  }
  std::string Next(int colors) { return console::Render(shown, screen, Ansi(colors)).bytes; }
};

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
    EXPECT_EQ(p.Next(256), c.bytes) << c.name;
  }
}

TEST(Renderer, FirstFrameClearsThenPaintsEveryCell) {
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
    EXPECT_EQ(p.Next(8), c.bytes) << c.foreground << " on " << c.background;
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
  }
}

TEST(SizeNotice, SaysTheSizeNeededAndTheSizeThereIs) {
  FakeTerminal term(20, 60);
  ASSERT_EQ(term.Play(console::RenderNotice({20, 60}, Ansi(256))), "");
  std::string shown;
  for (int r = 0; r < 20; ++r) {
    std::string line;
    for (int c = 0; c < 60; ++c) cp437::AppendUtf8(*cp437::ByteFor(term.at(r, c).glyph), line);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(shown, console::NoticeText({20, 60}));
  EXPECT_NE(shown.find("80 columnas por 25 filas"), std::string::npos);
  EXPECT_NE(shown.find("60 columnas por 20 filas"), std::string::npos);
}

}  // namespace
