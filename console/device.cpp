#include "console/device.h"

#include <optional>
#include <string>

#include "console/size_notice.h"

namespace console {

void Device::Show(const Screen& screen) {
  input_.BeforeShow();
  const WindowSize size = Size();
  switch (notice_.Next(size)) {
    case NoticeState::Step::kNothing: keys_.Clear(); return;
    case NoticeState::Step::kNotice: ShowNotice(size); return;
    case NoticeState::Step::kScreen: ShowScreen(screen, size); return;
  }
}

void Device::ShowNotice(WindowSize size) {
  keys_.Clear();  // typed before the notice: not for the run
  byte_diff_.Forget();
  cell_diff_.Forget();
  if (bytes_) {
    bytes_->Write(RenderNotice(size, bytes_->capabilities()));
  } else {
    cells_->DrawNotice(size);
  }
}

void Device::ShowScreen(const Screen& screen, WindowSize size) {
  if (bytes_) {
    const std::string bytes = byte_diff_.Next(screen, size, bytes_->capabilities());
    if (!bytes.empty()) bytes_->Write(bytes);
  } else if (const std::optional<CellChange> change = cell_diff_.Next(screen, size)) {
    cells_->Draw(screen, *change);
  }
}

// The order every backend's wait keeps: the screen shown, a key that came already taken, else
// the input awaited; at the notice its keys go, but a typed Ctrl-C ends the run.
Key Device::WaitKey(const Screen& screen) {
  Show(screen);
  for (;;) {
    if (const std::optional<Key> key = keys_.Take()) return *key;
    std::vector<Key> keys;
    const Input::Woke woke = input_.Await(keys);
    if (notice_.up()) {
      if (HasTypedCtrlC(keys)) input_.Interrupt();
    } else {
      keys_.Add(keys);
    }
    if (woke == Input::Woke::kAnything) Show(screen);
  }
}

void Device::RedrawAll() {
  byte_diff_.Forget();
  cell_diff_.Forget();
  notice_.Forget();
}

}  // namespace console
