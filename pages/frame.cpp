/*
 * Draws borders over what is already on the screen, fills rows with one character and ends a page
 * with a key wait. On a report page the border comes after the text, whose lines start in column 1
 * and would blank out the left side.
 */
#include "pages/frame.h"

#include "console/code_page.h"

namespace pages {
namespace {

constexpr int kFrameWidth = 79;

void WriteRun(console::Console& console, std::uint8_t ch, int times) {
  for (int i = 0; i < times; ++i) console.WriteChar(ch);
}

}  // namespace

void DrawFrameEdge(console::Console& console, int row, std::uint8_t left, std::uint8_t right) {
  console.MoveCursor(1, row);
  console.WriteChar(left);
  // The two corners take 2 of the 79 columns, which leaves 77.
  WriteRun(console, cp437::Byte("═"), kFrameWidth - 2);
  console.WriteChar(right);
}

void DrawPageFrame(console::Console& console) {
  DrawFrameEdge(console, 1, cp437::Byte("╔"), cp437::Byte("╗"));
  // The sides run down to row 25 too; the bottom edge then writes its corners over them.
  for (int row = 2; row <= 25; ++row) {
    console.MoveCursor(1, row);
    console.WriteChar(cp437::Byte("║"));
    console.MoveCursor(kFrameWidth, row);
    console.WriteChar(cp437::Byte("║"));
  }
  DrawFrameEdge(console, 25, cp437::Byte("╚"), cp437::Byte("╝"));
}

void FillRows(console::Console& console, std::uint8_t ch, std::int16_t count) {
  for (int i = 0; i < count; ++i) {
    WriteRun(console, ch, kFrameWidth);
    console.EndLine();
  }
}

void FrameAndWaitKey(Run& run) {
  DrawPageFrame(run.console);
  // The key is kept because the missing-numbers page reads its answer from LastKey.
  run.person.LastKey = run.console.GetKey();
}

}  // namespace pages
