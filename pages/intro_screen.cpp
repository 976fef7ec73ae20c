/*
 * Builds the framed screen in layers: the border, the divider, the credit line and the title band.
 * The border goes first, since the junction glyphs at both ends of the divider and the band must
 * replace its plain sides.
 */
#include "pages/intro_screen.h"

#include <array>

#include "pages/credit.h"
#include "pages/frame.h"
#include "pages/lines.h"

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

}  // namespace

void ShowIntroScreen(Run& run) {
  run.console.ClearScreen();
  DrawPageFrame(run.console);
  DrawFrameEdge(run.console, 21, cp437::Byte("╠"), cp437::Byte("╣"));  // the divider
  run.console.MoveCursor(20, 23);
  run.console.WriteText(CreditText);
  // CreditText starts in column 20, so its 8th column is 27.
  WriteCredit(run.console, 27, 23);
  run.console.MoveCursor(1, 1);
  // Two line ends lead from row 1 to row 3, where the band begins.
  run.console.EndLine();
  run.console.EndLine();
  WriteLines(run.console, kBand);
}

}  // namespace pages
