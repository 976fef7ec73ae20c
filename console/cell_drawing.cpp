// Frames as the rows of cells that changed, for a console's buffer and for a page's canvas.
#include <memory>
#include <optional>
#include <utility>

#include "console/device.h"
#include "console/notice_state.h"

namespace console {
namespace {

// A window that may be too small: the notice then, drawn by the window itself.
class WindowDrawing final : public Device::Drawing {
 public:
  explicit WindowDrawing(CellWindow& window) : window_(window) {}

  Shows Draw(const Screen& screen) override {
    const WindowSize size = window_.Size();
    switch (notice_.Next(size)) {
      case NoticeState::Step::kNothing: break;
      case NoticeState::Step::kNotice:
        diff_.Forget();
        window_.DrawNotice(size);
        break;
      case NoticeState::Step::kScreen:
        if (const std::optional<CellChange> change = diff_.Next(screen, size)) window_.Draw(screen, *change);
        return Shows::kScreen;
    }
    return Shows::kNotice;
  }

  void Forget() override {
    diff_.Forget();
    notice_.Forget();
  }

 private:
  CellWindow& window_;
  NoticeState notice_;
  CellDiff diff_;
};

// A display always the screen's size never needs the notice.
class CanvasDrawing final : public Device::Drawing {
 public:
  explicit CanvasDrawing(CellDisplay& display) : display_(display) {}

  Shows Draw(const Screen& screen) override {
    if (const std::optional<CellChange> change = diff_.Next(screen, kSize)) display_.Draw(screen, *change);
    return Shows::kScreen;
  }

  void Forget() override { diff_.Forget(); }
  void Tell(const Told& told) override { display_.Tell(told); }

 private:
  static constexpr WindowSize kSize{Screen::kRows, Screen::kColumns};
  CellDisplay& display_;
  CellDiff diff_;
};

}  // namespace

Device::Device(std::unique_ptr<Io<CellWindow>> io) : Device(nullptr, std::make_unique<WindowDrawing>(*io)) {
  io_ = std::move(io);
}

Device::Device(std::unique_ptr<Io<CellDisplay>> io) : Device(nullptr, std::make_unique<CanvasDrawing>(*io)) {
  io_ = std::move(io);
}

}  // namespace console
