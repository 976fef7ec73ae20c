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
  // The title in the band and the credit; the entry's prompts follow them.
  run.console.ClaimWords(console::WordBlock::Kind::kHeading, {32, 5, 15, 1});
  run.console.ClaimWords(console::WordBlock::Kind::kParagraph, {20, 23, 29, 1});
  DrawPageFrame(run.console);
  DrawFrameEdge(run.console, 21, cp437::Byte("╠"), cp437::Byte("╣"));  // the divider
  run.console.MoveCursor(20, 23);
  run.console.WriteText(CreditText);
  WriteCredit(run.console, 27, 23);
  run.console.MoveCursor(1, 1);
  run.console.EndLine();
  run.console.EndLine();
  WriteLines(run.console, kBand);
}

}  // namespace pages
