#include "pages/intro_screen.h"

#include <array>

#include "pages/credit.h"
#include "pages/frame.h"

namespace pages {
namespace {

// Rows 3 to 7, 79 columns each, so their outer glyphs join the frame's sides.
constexpr std::array<cp437::Text, 5> kBand = {
    "╠════════════════╦══════════════════════════════════════════╦═════════════════╣",
    "║                ║                                          ║                 ║",
    "║                ║             V I D O R A Z O              ║                 ║",
    "║                ║                                          ║                 ║",
    "╠════════════════╩══════════════════════════════════════════╩═════════════════╣",
};

void DrawDivider(Run& run) {
  run.console.MoveCursor(1, 21);
  run.console.WriteChar(cp437::Byte("╠"));
  for (int i = 0; i < 77; ++i) run.console.WriteChar(cp437::Byte("═"));
  run.console.WriteChar(cp437::Byte("╣"));
}

}  // namespace

void ShowIntroScreen(Run& run) {
  run.console.ClearScreen();
  DrawPageFrame(run);
  DrawDivider(run);
  run.console.MoveCursor(20, 23);
  run.console.WriteText(CreditText);
  WriteCredit(run, 27, 23);
  run.console.MoveCursor(1, 1);
  run.console.EndLine();
  run.console.EndLine();
  for (const cp437::Text& line : kBand) {
    run.console.WriteText(line);
    run.console.EndLine();
  }
}

}  // namespace pages
