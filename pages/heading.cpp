/*
 * Builds the heading box from the cursor down, sizing its edges to the text, and adds the empty
 * rows the statement pages share.
 */
#include "pages/heading.h"

namespace pages {
namespace {

void WriteBoxEdge(console::Console& console, std::uint8_t left, std::uint8_t right, int inner_width) {
  console.WriteText("  ");
  console.WriteChar(left);
  for (int i = 0; i < inner_width; ++i) console.WriteChar(cp437::Byte("═"));
  console.WriteChar(right);
  console.EndLine();
}

}  // namespace

void WriteHeadingBox(console::Console& console, const cp437::Text& heading) {
  // Two blanks each side: a 21-column heading gets 25 bars and its box ends at column 29. Beyond
  // 70 columns the box would reach the frame's side at column 79.
  const int inner_width = heading.columns() + 4;
  WriteBoxEdge(console, cp437::Byte("╔"), cp437::Byte("╗"), inner_width);
  console.WriteText("  ");
  console.WriteChar(cp437::Byte("║"));
  console.WriteText("  ");
  {
    const console::Said said(console, console::WordBlock::Kind::kHeading);
    console.WriteText(heading);
  }
  console.WriteText("  ");
  console.WriteChar(cp437::Byte("║"));
  console.EndLine();
  WriteBoxEdge(console, cp437::Byte("╚"), cp437::Byte("╝"), inner_width);
}

void ShowPageHeading(console::Console& console, const cp437::Text& heading) {
  console.EndLine();
  WriteHeadingBox(console, heading);
  console.EndLine();
  console.EndLine();
}

}  // namespace pages
