// Frames for a display whose window may be too small for the screen: the notice while it is,
// else what changed since the last frame. Each kind of display says how it writes either.
#pragma once

#include "console/device.h"
#include "console/notice_state.h"

namespace console {

template <typename Display>
class NoticeDrawing : public Device::Drawing {
 public:
  explicit NoticeDrawing(Display& display) : display_(display) {}

  Shows Draw(const Screen& screen) final {
    const WindowSize size = display_.Size();
    switch (notice_.Next(size)) {
      case NoticeState::Step::kNothing: break;
      case NoticeState::Step::kNotice:
        ForgetShown();
        DrawNotice(size);
        break;
      case NoticeState::Step::kScreen: DrawChanges(screen, size); return Shows::kScreen;
    }
    return Shows::kNotice;
  }

  void Forget() final {
    ForgetShown();
    notice_.Forget();
  }

 protected:
  Display& display() { return display_; }

 private:
  virtual void DrawNotice(WindowSize size) = 0;
  virtual void DrawChanges(const Screen& screen, WindowSize size) = 0;
  // The frame shown is not known any more: the next is drawn whole.
  virtual void ForgetShown() = 0;

  Display& display_;
  NoticeState notice_;
};

}  // namespace console
