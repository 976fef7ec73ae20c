#include "console/renderer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "console/code_page.h"

namespace console {
namespace {

bool Blank(const Cell& cell) { return cp437::kGlyphs[cell.ch] == U' '; }

// What the terminal shows of `a` and `b` is the same: a blank's foreground cannot be seen, and
// an erased blank has the default one anyway.
bool LooksAlike(const Cell& a, const Cell& b, int colors) {
  if (a == b) return true;
  if (Blank(a) && Blank(b)) return PenFor(a.colour, colors).background == PenFor(b.colour, colors).background;
  return a.ch == b.ch && PenFor(a.colour, colors) == PenFor(b.colour, colors);
}

// A row's blanks from a changed blank on: all of one background, up to `end`.
struct BlankRun {
  int column = 0;
  int end = 0;           // first cell past the run (kColumns: the run reaches the row's end)
  int changed_end = 0;   // past the last cell of the run that changes
  int next_change = -1;  // the row's next changing cell after the run; -1 when none
};

BlankRun FindRun(const Screen& shown, const Screen& next, int row, int column, int colors) {
  const auto changes = [&](int c) {
    return !LooksAlike(shown.at(c + 1, row + 1), next.at(c + 1, row + 1), colors);
  };
  const Cell& first = next.at(column + 1, row + 1);
  BlankRun run{column, column, column + 1, -1};
  for (; run.end < Screen::kColumns && LooksAlike(next.at(run.end + 1, row + 1), first, colors); ++run.end)
    if (changes(run.end)) run.changed_end = run.end + 1;
  for (int c = run.end; c < Screen::kColumns && run.next_change < 0; ++c)
    if (changes(c)) run.next_change = c;
  return run;
}

// Builds one frame, keeping track of the pen and the cursor as the bytes would leave them.
class Painter {
 public:
  Painter(const Capabilities& caps, WindowSize window, Painted& state, std::string& out)
      : caps_(caps),
        wraps_at_last_column_(caps.am && !caps.xenl && window.columns == Screen::kColumns),
        scrolls_at_last_cell_(wraps_at_last_column_ && window.rows == Screen::kRows),
        state_(state),
        out_(out) {}

  // With bce the cleared cells take the colours of `colour` (a terminal may keep the
  // foreground too), else the default ones. When `reset`, the pen the terminal has is not known.
  void Clear(Colour colour, bool reset) {
    if (reset) Reset();
    if (caps_.bce) SetPen(PenFor(colour, caps_.colors));
    out_ += caps_.clear;
    state_.row = 0;
    state_.column = 0;
  }

  void Put(int row, int column) {
    const bool wraps = wraps_at_last_column_ && column == Screen::kColumns - 1;
    if (wraps && scrolls_at_last_cell_ && row == Screen::kRows - 1) return PutLastCell();
    Glyph(row, column);
    if (wraps) state_.row = row + 1, state_.column = 0;
  }

  bool CanErase() const { return caps_.bce && (!caps_.el.empty() || caps_.ech); }

  // Blanks the run's changing cells with one erase, when that and the move after it are shorter
  // than writing them. The cursor stays where the erase starts.
  bool Erase(const BlankRun& run, int row) {
    const bool to_row_end = run.end == Screen::kColumns && !caps_.el.empty();
    const int count = run.changed_end - run.column;
    if (!to_row_end && !caps_.ech) return false;
    const std::string erase = to_row_end ? caps_.el : caps_.ech(count);
    // Moving there and the pen are the same either way, and the pen makes some moves possible.
    MoveTo(row, run.column);
    SetPen(PenOf(At(row, run.column)));
    std::size_t erased = erase.size();
    auto written = static_cast<std::size_t>(count);
    if (run.next_change >= 0) {
      erased += Move(row, run.column, row, run.next_change).size();
      written += Move(row, run.changed_end, row, run.next_change).size();
    }
    if (erased >= written) return false;
    out_ += erase;
    return true;
  }

  void MoveTo(int row, int column) {
    out_ += Move(state_.row, state_.column, row, column);
    state_.row = row;
    state_.column = column;
  }

 private:
  const Cell& At(int row, int column) const { return state_.screen.at(column + 1, row + 1); }

  void Glyph(int row, int column) {
    MoveTo(row, column);
    const Cell& cell = At(row, column);
    SetPen(PenOf(cell));
    cp437::AppendUtf8(cell.ch, out_);
    ++state_.column;
  }

  // The bottom-right cell where writing it would scroll: with the margins off; or written one
  // cell to the left and pushed into place by inserting its neighbour before it.
  void PutLastCell() {
    constexpr int kRow = Screen::kRows - 1;
    constexpr int kColumn = Screen::kColumns - 1;
    if (!caps_.rmam.empty() && !caps_.smam.empty()) {
      MoveTo(kRow, kColumn);
      out_ += caps_.rmam;
      Glyph(kRow, kColumn);
      out_ += caps_.smam;
      return;
    }
    const bool insert_mode = !caps_.smir.empty() && !caps_.rmir.empty();
    if (caps_.ich1.empty() && !insert_mode) return;  // left as it is rather than scroll
    MoveTo(kRow, kColumn - 1);
    SetPen(PenOf(At(kRow, kColumn)));
    cp437::AppendUtf8(At(kRow, kColumn).ch, out_);
    out_ += '\b';
    out_ += caps_.ich1.empty() ? caps_.smir : caps_.ich1;
    Glyph(kRow, kColumn - 1);
    if (caps_.ich1.empty()) out_ += caps_.rmir;
  }

  // A blank needs only its background: the pen's foreground and bold can stay.
  Pen BlankPen(const Pen& want) const { return Pen{state_.pen.foreground, want.background, state_.pen.bold}; }
  Pen PenOf(const Cell& cell) const {
    const Pen pen = PenFor(cell.colour, caps_.colors);
    return Blank(cell) ? BlankPen(pen) : pen;
  }

  void Reset() {
    out_ += caps_.sgr0;
    state_.pen = Pen{};
  }

  void SetPen(const Pen& want) {
    if (state_.pen == want) return;
    if (state_.pen.bold && !want.bold) Reset();
    if (want.bold && !state_.pen.bold) out_ += caps_.bold;
    if (want.foreground != state_.pen.foreground) out_ += caps_.setaf[want.foreground];
    if (want.background != state_.pen.background) out_ += caps_.setab[want.background];
    state_.pen = want;
  }

  // The shortest bytes that take the cursor from (row, column) to (to_row, to_column), over
  // cells that already show what the model has.
  std::string Move(int row, int column, int to_row, int to_column) const {
    if (row == to_row && column == to_column) return {};
    if (row == to_row && column == to_column + 1 && column < Screen::kColumns) return "\b";
    std::string best = caps_.cup(to_row, to_column);
    const bool forward = row == to_row && column < to_column && column < Screen::kColumns;
    if (forward) Rewriting(row, column, to_column, best);
    if (forward && caps_.cuf) Consider(best, caps_.cuf(to_column - column));
    if (to_row == row || to_row == row + 1) ByReturn(row != to_row, to_column, best);
    return best;
  }

  static void Consider(std::string& best, std::string other) {
    if (other.size() < best.size()) best = std::move(other);
  }

  // Writing again the cells up to the target, when the pen fits them all.
  void Rewriting(int row, int column, int to_column, std::string& best) const {
    if (static_cast<std::size_t>(to_column - column) >= best.size()) return;
    std::string glyphs;
    for (int c = column; c < to_column; ++c) {
      const Cell& cell = At(row, c);
      if (!(PenOf(cell) == state_.pen)) return;
      cp437::AppendUtf8(cell.ch, glyphs);
    }
    Consider(best, std::move(glyphs));
  }

  // A carriage return, and a line feed to the next row, then forward if needed.
  void ByReturn(bool line_feed, int to_column, std::string& best) const {
    if (to_column > 0 && !caps_.cuf) return;
    std::string s = line_feed ? "\r\n" : "\r";
    if (to_column > 0) s += caps_.cuf(to_column);
    Consider(best, std::move(s));
  }

  const Capabilities& caps_;
  // Auto margins without the newline glitch, where the model's last column is the window's.
  const bool wraps_at_last_column_;
  const bool scrolls_at_last_cell_;
  Painted& state_;
  std::string& out_;
};

// Paints the cells of `next` that look different from `shown`; a run of blanks may be one erase.
void PaintChanges(Painter& painter, const Screen& shown, const Screen& next, int colors) {
  for (int row = 0; row < Screen::kRows; ++row) {
    if (SameRow(shown, next, row + 1)) continue;
    for (int column = 0; column < Screen::kColumns; ++column) {
      const Cell& cell = next.at(column + 1, row + 1);
      if (LooksAlike(shown.at(column + 1, row + 1), cell, colors)) continue;
      if (Blank(cell) && painter.CanErase()) {
        const BlankRun run = FindRun(shown, next, row, column, colors);
        if (painter.Erase(run, row)) {
          column = run.changed_end - 1;
          continue;
        }
      }
      painter.Put(row, column);
    }
  }
}

// The colour of the background most blanks of `screen` have, with the foreground most of those
// have: the one a clear should leave, so that a cursor drawn in its cell's colours shows the
// page's own.
Colour CommonBlankColour(const Screen& screen) {
  std::array<std::array<int, 16>, 8> count{};
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int column = 1; column <= Screen::kColumns; ++column)
      if (const Colour c = screen.at(column, row).colour; Blank(screen.at(column, row)))
        ++count[Background(c)][Foreground(c)];
  const auto total = [&](int b) { return std::accumulate(count[b].begin(), count[b].end(), 0); };
  int best = 0;
  for (int b = 1; b < 8; ++b)
    if (total(b) > total(best)) best = b;
  const auto& foregrounds = count[best];
  return MakeColour(
      static_cast<int>(std::max_element(foregrounds.begin(), foregrounds.end()) - foregrounds.begin()), best);
}

int CellsTurningBlank(const Screen& shown, const Screen& next, int colors) {
  int count = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (SameRow(shown, next, row)) continue;
    for (int column = 1; column <= Screen::kColumns; ++column)
      if (Blank(next.at(column, row)) && !LooksAlike(shown.at(column, row), next.at(column, row), colors))
        ++count;
  }
  return count;
}

// A frame from `before` painted by `paint`, ending with the cursor where the model has it.
template <typename Paint>
ByteUpdate Build(const std::optional<Painted>& before, const Screen& next, const Capabilities& caps,
                 WindowSize window, Paint paint) {
  ByteUpdate update;
  if (before) update.after = *before;
  update.after.screen = next;
  Painter painter(caps, window, update.after, update.bytes);
  paint(painter);
  painter.MoveTo(next.cursor_row() - 1, next.cursor_column() - 1);
  return update;
}

ByteUpdate Changes(const Painted& before, const Screen& next, const Capabilities& caps, WindowSize window) {
  return Build(before, next, caps, window,
               [&](Painter& p) { PaintChanges(p, before.screen, next, caps.colors); });
}

// A clear to the most common blank, then what differs from it.
ByteUpdate Cleared(const std::optional<Painted>& before, const Screen& next, const Capabilities& caps,
                   WindowSize window) {
  const Colour colour = CommonBlankColour(next);
  Screen blank;
  blank.SetBackground(Background(colour));
  blank.Clear();
  return Build(before, next, caps, window, [&](Painter& p) {
    p.Clear(colour, !before);
    PaintChanges(p, blank, next, caps.colors);
  });
}

// A clear without bce leaves the default background, which no cell of the model has.
ByteUpdate Whole(const Screen& next, const Capabilities& caps, WindowSize window) {
  return Build(std::nullopt, next, caps, window, [](Painter& p) {
    p.Clear(Colour{}, true);
    for (int row = 0; row < Screen::kRows; ++row)
      for (int column = 0; column < Screen::kColumns; ++column) p.Put(row, column);
  });
}

// Below two rows turning blank a clear cannot pay for the cells it makes paint again.
constexpr int kBlankForClear = 2 * Screen::kColumns;

// Text-palette colour as the terminal numbers it: blue 1 is 4, yellow 14 is 11.
constexpr int TerminalColour(int d) { return (d & 8) | (d & 1) << 2 | (d & 2) | (d & 4) >> 2; }

}  // namespace

Pen PenFor(Colour colour, int colors) {
  if (colors < 8) return Pen{};
  const int foreground = TerminalColour(Foreground(colour));
  const int background = TerminalColour(Background(colour));
  if (colors >= 16) return Pen{foreground, background, false};
  return Pen{foreground & 7, background, (foreground & 8) != 0};
}

ByteUpdate Render(const std::optional<Painted>& before, const Screen& next, const Capabilities& caps,
                  WindowSize window) {
  if (!caps.bce) return before ? Changes(*before, next, caps, window) : Whole(next, caps, window);
  if (!before) return Cleared(before, next, caps, window);
  ByteUpdate changes = Changes(*before, next, caps, window);
  if (CellsTurningBlank(before->screen, next, caps.colors) < kBlankForClear) return changes;
  ByteUpdate cleared = Cleared(before, next, caps, window);
  return cleared.bytes.size() < changes.bytes.size() ? cleared : changes;
}

}  // namespace console
