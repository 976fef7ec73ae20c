/*
 * Decides what a display must do to show a screen, from the window's size and what was shown last.
 * Frame and Cells both start with Next, which picks nothing, the notice or the screen; for a
 * screen they then compare with shown_. Keys wait in a queue that Next empties while the window is
 * too small.
 */
#include "console/backend_state.h"

#include <algorithm>

namespace console {
namespace {

// The current colours are left out: they show nowhere until something is written.
bool SameCellsAndCursor(const Screen& a, const Screen& b) {
  if (a.cursor_column() != b.cursor_column() || a.cursor_row() != b.cursor_row()) return false;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (!SameRow(a, b, row)) return false;
  }
  return true;
}

}  // namespace

BackendState::Step BackendState::Next(WindowSize size) {
  if (!FitsScreen(size)) {
    shown_.reset();
    keys_.clear();  // typed at the notice: not for the run
    if (notice_for_ == size) return Step::kNothing;
    notice_for_ = size;
    return Step::kNotice;
  }
  // Forgotten so that shrinking again to the same size brings the notice back.
  notice_for_.reset();
  if (drawn_for_ != size) shown_.reset();  // a window resized unannounced may show anything
  drawn_for_ = size;
  return Step::kScreen;
}

std::string BackendState::Frame(const Screen& screen, WindowSize size, const Capabilities& caps) {
  switch (Next(size)) {
    case Step::kNothing: return "";
    case Step::kNotice: return RenderNotice(size, caps);
    case Step::kScreen: break;
  }
  console::Frame frame = Render(shown_, screen, caps, size);
  shown_ = frame.after;
  // A plain return does not move a member of a local, so without std::move the bytes would be
  // copied.
  return std::move(frame.bytes);
}

CellFrame BackendState::Cells(const Screen& screen, WindowSize size) {
  switch (Next(size)) {
    case Step::kNothing: return {};
    case Step::kNotice: return {CellFrame::Kind::kNotice, std::nullopt};
    case Step::kScreen: break;
  }
  if (shown_ && SameCellsAndCursor(shown_->screen, screen)) return {};
  CellFrame frame{CellFrame::Kind::kScreen, std::nullopt};
  if (shown_) frame.before = shown_->screen;
  // The cursor is stored counting from 0: row 25, column 80 becomes 24 and 79.
  shown_ = Painted{screen, Pen{}, screen.cursor_row() - 1, screen.cursor_column() - 1};
  return frame;
}

void BackendState::RedrawAll() {
  shown_.reset();
  notice_for_.reset();
}

bool BackendState::EndsAtNotice(const std::vector<Key>& keys) const {
  return notice_up() && std::any_of(keys.begin(), keys.end(),
                                    [](const Key& key) { return key.ch == kCtrlC && !key.pasted; });
}

void BackendState::AddKeys(const std::vector<Key>& keys) {
  // A key added before Next has seen the small window is still queued here; Next then clears it.
  if (!notice_up()) keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::optional<Key> BackendState::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace console
