#include "pages/heading.h"

namespace pages {
namespace {

void WriteBoxEdge(Run& run, std::uint8_t left, std::uint8_t right, int inner_width) {
  run.console.WriteText("  ");
  run.console.WriteChar(left);
  for (int i = 0; i < inner_width; ++i) run.console.WriteChar(cp437::Byte("═"));
  run.console.WriteChar(right);
  run.console.EndLine();
}

}  // namespace

void WriteHeadingBox(Run& run, const cp437::Text& heading) {
  const int inner_width = heading.columns() + 4;
  WriteBoxEdge(run, cp437::Byte("╔"), cp437::Byte("╗"), inner_width);
  run.console.WriteText("  ");
  run.console.WriteChar(cp437::Byte("║"));
  run.console.WriteText("  ");
  run.console.WriteText(heading);
  run.console.WriteText("  ");
  run.console.WriteChar(cp437::Byte("║"));
  run.console.EndLine();
  WriteBoxEdge(run, cp437::Byte("╚"), cp437::Byte("╝"), inner_width);
}

void ShowPageHeading(Run& run, const cp437::Text& heading) {
  run.console.EndLine();
  WriteHeadingBox(run, heading);
  run.console.EndLine();
  run.console.EndLine();
}

}  // namespace pages
