#include "console/renderer.h"

#include "console/code_page.h"

namespace console {
namespace {

// Builds one frame, keeping track of the pen and the cursor as the bytes would leave them.
class Painter {
 public:
  Painter(const Capabilities& caps, Painted& state, std::string& out)
      : caps_(caps), state_(state), out_(out) {}

  void Clear() {
    Reset();
    out_ += caps_.clear;
    state_.row = 0;
    state_.column = 0;
  }

  void Put(int row, int column) {
    MoveTo(row, column);
    const Cell& cell = state_.screen.at(column + 1, row + 1);
    SetPen(PenFor(cell.colour, caps_.colors));
    cp437::AppendUtf8(cell.ch, out_);
    ++state_.column;
  }

  void MoveTo(int row, int column) {
    if (state_.row == row && state_.column == column) return;
    // One byte back beats any other move. Appended here rather than assigned to `best`: GCC 12
    // at -O2 reports a false -Wrestrict on assigning the literal over the cup string.
    if (state_.row == row && state_.column == column + 1 && state_.column < Screen::kColumns) {
      out_ += '\b';
    } else {
      std::string best = caps_.cup(row, column);
      Consider(best, ByRewriting(row, column));
      Consider(best, ByForward(row, column));
      Consider(best, ByReturn(row, column));
      out_ += best;
    }
    state_.row = row;
    state_.column = column;
  }

 private:
  static void Consider(std::string& best, const std::optional<std::string>& other) {
    if (other && other->size() < best.size()) best = *other;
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

  // Writing again the unchanged cells up to the target, when they need no pen change.
  std::optional<std::string> ByRewriting(int row, int column) const {
    if (state_.row != row || state_.column >= column || state_.column >= Screen::kColumns)
      return std::nullopt;
    std::string glyphs;
    for (int c = state_.column; c < column; ++c) {
      const Cell& cell = state_.screen.at(c + 1, row + 1);
      if (!(PenFor(cell.colour, caps_.colors) == state_.pen)) return std::nullopt;
      cp437::AppendUtf8(cell.ch, glyphs);
    }
    return glyphs;
  }

  std::optional<std::string> ByForward(int row, int column) const {
    if (!caps_.cuf || state_.row != row || state_.column >= column || state_.column >= Screen::kColumns)
      return std::nullopt;
    return caps_.cuf(column - state_.column);
  }

  // A carriage return, and a line feed to the next row, then forward if needed.
  std::optional<std::string> ByReturn(int row, int column) const {
    if (row != state_.row && row != state_.row + 1) return std::nullopt;
    std::string s = row == state_.row ? "\r" : "\r\n";
    if (column > 0) {
      if (!caps_.cuf) return std::nullopt;
      s += caps_.cuf(column);
    }
    return s;
  }

  const Capabilities& caps_;
  Painted& state_;
  std::string& out_;
};

}  // namespace

Pen PenFor(Colour colour, int colors) {
  if (colors < 8) return Pen{};
  const int foreground = TerminalColour(Foreground(colour));
  const int background = TerminalColour(Background(colour));
  if (colors >= 16) return Pen{foreground, background, false};
  return Pen{foreground & 7, background, (foreground & 8) != 0};
}

Frame Render(const std::optional<Painted>& before, const Screen& next, const Capabilities& caps) {
  Frame frame;
  Painted& state = frame.after;
  if (before) state = *before;
  state.screen = next;
  Painter painter(caps, state, frame.bytes);
  if (!before) painter.Clear();
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) {
      if (before && before->screen.at(column + 1, row + 1) == next.at(column + 1, row + 1)) continue;
      painter.Put(row, column);
    }
  }
  painter.MoveTo(next.cursor_row() - 1, next.cursor_column() - 1);
  return frame;
}

}  // namespace console
