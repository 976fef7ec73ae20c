// A backend with no terminal behind it: the keys of the typical run, replayed without allocating.
#pragma once

#include <cstddef>

#include "console/backend.h"

namespace bench {

class ReplayKeyboard : public console::Backend {
 public:
  void Rewind() { waits_ = 0; }

  void Show(const console::Screen& /*screen*/) override {}
  // The title key, JUAN PEREZ, 25/12/1960, then "S" at every page: it ends any page and opens
  // the pages of the missing numbers at the question.
  console::Key WaitKey(const console::Screen& screen) override;

  std::size_t waits() const { return waits_; }

 private:
  std::size_t waits_ = 0;
};

// Plays one whole run into the console model with `keyboard` from its first key; returns the
// number of key waits it took. Throws std::runtime_error when the run does not end with status 0.
std::size_t PlayWholeRun(ReplayKeyboard& keyboard);
std::size_t PlayWholeRun();

}  // namespace bench
