// Whether a window shows the small-window notice or the screen: the notice once per size while
// the window is too small for 80x25, the screen once it fits.
#pragma once

#include <optional>

#include "console/renderer.h"

namespace console {

class NoticeState {
 public:
  enum class Step {
    kNothing,  // the notice is up already for this size
    kNotice,   // the window is too small: show the notice
    kScreen,   // the window fits: show the screen
  };
  Step Next(WindowSize size);
  bool up() const { return shown_for_.has_value(); }
  // What the window shows is not known: a notice still due is shown again.
  void Forget() { shown_for_.reset(); }

 private:
  std::optional<WindowSize> shown_for_;
};

}  // namespace console
