// The keys that came and the run has not taken yet, in the order they came.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "console/key.h"

namespace console {

class KeyQueue {
 public:
  void Add(const std::vector<Key>& keys);
  std::optional<Key> Take();
  void Clear() {
    keys_.clear();
    next_ = 0;
  }

 private:
  // The keys from next_ on are still to be taken; those before it go when more come.
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

// Whether `keys` hold a Ctrl-C that was typed, not pasted: at the small-window notice, where the
// run takes no key, the way out, as an interrupt would be.
bool HasTypedCtrlC(const std::vector<Key>& keys);

}  // namespace console
