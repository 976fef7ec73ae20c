#include "console/key_queue.h"

#include <algorithm>

namespace console {

std::optional<Key> KeyQueue::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool HasTypedCtrlC(const std::vector<Key>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [](const Key& key) { return key.ch == kCtrlC && !key.pasted; });
}

}  // namespace console
