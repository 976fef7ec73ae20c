// Drawing into a console screen buffer: the model's cells, or the small-window notice, at the
// top left of the buffer's window, wherever that window is in the buffer.
#pragma once

#include <windows.h>

#include <optional>

#include "console/renderer.h"
#include "console/screen.h"

namespace windows {

class ScreenBuffer {
 public:
  // `blank`: the attributes of the cells cleared outside the drawing, the user's colours.
  ScreenBuffer(HANDLE out, WORD blank) : out_(out), blank_(blank) {}

  // The cells of `screen` that differ from `before` (all, the rest of the window cleared, when it
  // is not known), and the cursor where the model has it. Each is false when the console refuses a
  // write.
  bool Draw(const SMALL_RECT& window, const std::optional<console::Screen>& before,
            const console::Screen& screen);
  bool DrawNotice(const SMALL_RECT& window, console::WindowSize size);

 private:
  bool Blank(const SMALL_RECT& window);
  bool PlaceCursor(const SMALL_RECT& window, int row, int column);

  HANDLE out_;
  WORD blank_;
};

}  // namespace windows
