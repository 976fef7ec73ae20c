// What any backend keeps besides its input and output: the frame last shown, the small-window
// notice, the keys not yet taken. No file descriptors, so every backend shares it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/key.h"
#include "console/renderer.h"
#include "console/screen.h"
#include "console/size_notice.h"

namespace console {

class BackendState {
 public:
  // The bytes that bring the display, a window of `size`, to `screen`: only what changed (all
  // of it when the size is not the last frame's), or the notice, once per size, while the
  // window is too small; "" when nothing changed.
  std::string Frame(const Screen& screen, WindowSize size, const Capabilities& caps);
  // For a display that takes the model's cells as they are (the page's): whether `screen`'s
  // cells or cursor differ from those it was last handed, which they then are.
  bool CellsChanged(const Screen& screen);
  // After a resize, a continue or a reset, when what the display shows is not known: the next
  // frame is drawn whole.
  void RedrawAll();

  void AddKeys(const std::vector<Key>& keys);
  // The next key for the run; keys that came while the notice was up are dropped.
  std::optional<Key> TakeKey();

  bool notice_up() const { return notice_for_.has_value(); }

 private:
  std::optional<Painted> shown_;
  std::optional<Screen> cells_shown_;
  std::optional<WindowSize> notice_for_;
  std::optional<WindowSize> drawn_for_;
  std::deque<Key> keys_;
};

}  // namespace console
