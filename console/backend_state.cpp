#include "console/backend_state.h"

namespace console {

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

void BackendState::RedrawAll() {
  shown_.reset();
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
