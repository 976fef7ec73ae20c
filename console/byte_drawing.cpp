// Frames as bytes, for a terminal: the byte renderer and the notice written as bytes, linked only
// by the programs that draw on one.
#include <memory>
#include <string>
#include <utility>

#include "console/device.h"
#include "console/notice_state.h"
#include "console/size_notice.h"

namespace console {
namespace {

class ByteDrawing final : public Device::Drawing {
 public:
  explicit ByteDrawing(ByteDisplay& display) : display_(display) {}

  Shows Draw(const Screen& screen) override {
    const WindowSize size = display_.Size();
    switch (notice_.Next(size)) {
      case NoticeState::Step::kNothing: break;
      case NoticeState::Step::kNotice:
        diff_.Forget();
        display_.Write(RenderNotice(size, display_.capabilities()));
        break;
      case NoticeState::Step::kScreen:
        if (const std::string bytes = diff_.Next(screen, size, display_.capabilities()); !bytes.empty())
          display_.Write(bytes);
        return Shows::kScreen;
    }
    return Shows::kNotice;
  }

  void Forget() override {
    diff_.Forget();
    notice_.Forget();
  }

 private:
  ByteDisplay& display_;
  NoticeState notice_;
  ByteDiff diff_;
};

}  // namespace

Device::Device(std::unique_ptr<Io<ByteDisplay>> io) : Device(nullptr, std::make_unique<ByteDrawing>(*io)) {
  io_ = std::move(io);
}

}  // namespace console
