#include "console/key_queue.h"

#include <algorithm>

namespace console {

void KeyQueue::Add(const std::vector<Key>& keys) {
  keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::optional<Key> KeyQueue::Take() {
  if (next_ == keys_.size()) return std::nullopt;
  return keys_[next_++];
}

bool HasTypedCtrlC(const std::vector<Key>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [](const Key& key) { return key.ch == kCtrlC && !key.pasted; });
}

}  // namespace console
