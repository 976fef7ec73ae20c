// Frames as the rows of cells that changed, for a console's buffer and for a page's canvas.
#include <memory>
#include <optional>
#include <utility>

#include "console/device.h"
#include "console/notice_drawing.h"

namespace console {
namespace {

// A window that may be too small: the notice then, drawn by the window itself.
class WindowDrawing final : public NoticeDrawing<CellWindow> {
 public:
  using NoticeDrawing::NoticeDrawing;

 private:
  void DrawNotice(WindowSize size) override { display().DrawNotice(size); }
  void DrawChanges(const Screen& screen, WindowSize size) override {
    if (const std::optional<CellChange> change = diff_.Next(screen, size)) display().Draw(screen, *change);
  }
  void ForgetShown() override { diff_.Forget(); }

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
