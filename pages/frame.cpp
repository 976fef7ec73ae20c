#include "pages/frame.h"

namespace pages {
namespace {

constexpr int kFrameWidth = 79;

void WriteRun(Run& run, std::uint8_t ch, int times) {
  for (int i = 0; i < times; ++i) run.console.WriteChar(ch);
}

void WriteEdge(Run& run, std::uint8_t left, std::uint8_t right) {
  run.console.WriteChar(left);
  WriteRun(run, cp437::Byte("═"), kFrameWidth - 2);
  run.console.WriteChar(right);
}

}  // namespace

void DrawPageFrame(Run& run) {
  run.console.MoveCursor(1, 1);
  WriteEdge(run, cp437::Byte("╔"), cp437::Byte("╗"));
  // The sides run down to row 25 too; the bottom edge then writes its corners over them.
  for (int row = 2; row <= 25; ++row) {
    run.console.MoveCursor(1, row);
    run.console.WriteChar(cp437::Byte("║"));
    run.console.MoveCursor(kFrameWidth, row);
    run.console.WriteChar(cp437::Byte("║"));
  }
  run.console.MoveCursor(1, 25);
  WriteEdge(run, cp437::Byte("╚"), cp437::Byte("╝"));
}

void FillRows(Run& run, std::uint8_t ch, std::int16_t count) {
  for (int i = 0; i < count; ++i) {
    WriteRun(run, ch, kFrameWidth);
    run.console.EndLine();
  }
}

void FrameAndWaitKey(Run& run) {
  DrawPageFrame(run);
  run.person.LastKey = run.console.GetKey();
}

}  // namespace pages
