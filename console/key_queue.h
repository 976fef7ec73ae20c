// The keys that came and the run has not taken yet, in the order they came.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "console/key.h"

namespace console {

class KeyQueue {
 public:
  void Add(const std::vector<Key>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  std::optional<Key> Take();
  void Clear() { keys_.clear(); }

 private:
  std::deque<Key> keys_;
};

// Whether `keys` hold a Ctrl-C that was typed, not pasted: at the small-window notice, where the
// run takes no key, the way out, as an interrupt would be.
bool HasTypedCtrlC(const std::vector<Key>& keys);

}  // namespace console
