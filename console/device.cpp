#include "console/device.h"

#include <optional>
#include <utility>

#include "console/failure.h"

namespace console {

Device::Device(std::unique_ptr<Input> io, std::unique_ptr<Drawing> drawing)
    : io_(std::move(io)), drawing_(std::move(drawing)) {}

void Device::Take(Input::Event event) {
  if (event == Input::Event::kRedraw) drawing_->Forget();
}

void Device::Present(const Screen& screen) {
  shows_ = drawing_->Draw(screen);
  if (shows_ == Drawing::Shows::kNotice) keys_.Clear();  // typed before or at the notice: not the run's
}

void Device::Show(const Screen& screen) {
  Take(io_->Pending());
  Present(screen);
}

// The order every platform's wait keeps: the screen shown, a key that came already taken, else
// the input awaited; at the notice its keys go, but a typed Ctrl-C ends the run.
Key Device::WaitKey(const Screen& screen) {
  Show(screen);
  for (;;) {
    if (const std::optional<Key> key = keys_.Take()) return *key;
    std::vector<Key> keys;
    const Input::Event event = io_->Await(keys);
    if (shows_ == Drawing::Shows::kNotice) {
      if (HasTypedCtrlC(keys)) throw RunEnded(Ending{Ending::Cause::kInterrupted});
    } else {
      keys_.Add(keys);
    }
    if (event == Input::Event::kKeysOnly) continue;
    Take(event);
    Show(screen);
  }
}

}  // namespace console
