#include "console/backend_state.h"

namespace console {
namespace {

// The current colours are left out: they show nowhere until something is written.
bool SameCellsAndCursor(const Screen& a, const Screen& b) {
  if (a.cursor_column() != b.cursor_column() || a.cursor_row() != b.cursor_row()) return false;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      if (!(a.at(column, row) == b.at(column, row))) return false;
    }
  }
  return true;
}

}  // namespace

std::string BackendState::Frame(const Screen& screen, WindowSize size, const Capabilities& caps) {
  if (!FitsScreen(size)) {
    shown_.reset();
    keys_.clear();  // typed at the notice: not for the run
    if (notice_for_ == size) return "";
    notice_for_ = size;
    return RenderNotice(size, caps);
  }
  notice_for_.reset();
  if (drawn_for_ != size) shown_.reset();  // a window resized unannounced may show anything
  drawn_for_ = size;
  console::Frame frame = Render(shown_, screen, caps, size);
  shown_ = frame.after;
  return std::move(frame.bytes);
}

bool BackendState::CellsChanged(const Screen& screen) {
  const bool same = cells_shown_.has_value() && SameCellsAndCursor(*cells_shown_, screen);
  if (!same) cells_shown_ = screen;
  return !same;
}

void BackendState::RedrawAll() {
  shown_.reset();
  cells_shown_.reset();
  notice_for_.reset();
}

void BackendState::AddKeys(const std::vector<Key>& keys) {
  if (!notice_up()) keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::optional<Key> BackendState::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace console
