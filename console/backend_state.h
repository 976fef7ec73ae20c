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

// What a display of cells (a console's screen buffer) must do to show a screen.
struct CellFrame {
  enum class Kind {
    kNothing,  // it shows what it must already: the same cells and cursor, or the notice
    kNotice,   // clear the window and write NoticeRows(size)
    kScreen,   // write the cells of the screen that differ from `before`
  };
  Kind kind = Kind::kNothing;
  std::optional<Screen> before;  // kScreen: what the display shows; nothing when unknown, so all
};

class BackendState {
 public:
  // The bytes that bring the display, a window of `size`, to `screen`: only what changed (all
  // of it when the size is not the last frame's), or the notice, once per size, while the
  // window is too small; "" when nothing changed.
  std::string Frame(const Screen& screen, WindowSize size, const Capabilities& caps);
  // After a resize, a continue or a reset, when what the display shows is not known: the next
  // frame is drawn whole.
  void RedrawAll();
  // The same decisions for a display that takes cells in place of bytes; a change of the
  // current colours alone shows nowhere, so it is nothing to draw.
  CellFrame Cells(const Screen& screen, WindowSize size);

  void AddKeys(const std::vector<Key>& keys);
  // The next key for the run; keys that came while the notice was up are dropped.
  std::optional<Key> TakeKey();

  bool notice_up() const { return notice_for_.has_value(); }
  // At the notice the run takes no key, so a Ctrl-C among `keys` (typed, not pasted) is the way
  // out, as an interrupt would be.
  bool EndsAtNotice(const std::vector<Key>& keys) const;

 private:
  // Whether the window shows the notice, once per size, or the screen; keys typed at the notice
  // go. A screen drawn for another size is forgotten, since the window may show anything.
  enum class Step { kNothing, kNotice, kScreen };
  Step Next(WindowSize size);

  std::optional<Painted> shown_;  // a display of cells keeps only its screen here
  std::optional<WindowSize> notice_for_;
  std::optional<WindowSize> drawn_for_;
  std::deque<Key> keys_;
};

}  // namespace console
