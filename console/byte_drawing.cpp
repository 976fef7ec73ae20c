// Frames as bytes, for a terminal: the byte renderer and the notice written as bytes, linked only
// by the programs that draw on one.
#include <memory>
#include <string>
#include <utility>

#include "console/device.h"
#include "console/notice_drawing.h"
#include "console/size_notice.h"

namespace console {
namespace {

class ByteDrawing final : public NoticeDrawing<ByteDisplay> {
 public:
  using NoticeDrawing::NoticeDrawing;

 private:
  void DrawNotice(WindowSize size) override { display().Write(RenderNotice(size, display().capabilities())); }
  void DrawChanges(const Screen& screen, WindowSize size) override {
    if (const std::string bytes = diff_.Next(screen, size, display().capabilities()); !bytes.empty())
      display().Write(bytes);
  }
  void ForgetShown() override { diff_.Forget(); }

  ByteDiff diff_;
};

}  // namespace

Device::Device(std::unique_ptr<Io<ByteDisplay>> io) : Device(nullptr, std::make_unique<ByteDrawing>(*io)) {
  io_ = std::move(io);
}

}  // namespace console
