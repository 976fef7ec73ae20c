/*
 * Paints 24 rows from the top, then puts the maker's name into the gap left for it and waits for a
 * key. The rows come in sequence, each ended by a line end, so their place depends on what was
 * written before: blocks in rows 1 to 4, the banner in 5 to 18, the credit row in 19 and blocks
 * again in 20 to 24. The cursor jumps only after that, since an earlier jump would shift the rest.
 */
#include "pages/title_screen.h"

#include <array>

#include "pages/credit.h"
#include "pages/frame.h"
#include "pages/lines.h"

namespace pages {
namespace {

constexpr cp437::Text kBlockRow =
    "███████████████████████████████████████████████████████████████████████████████";
constexpr std::array<cp437::Text, 2> kBlockRows = {kBlockRow, kBlockRow};

// Rows 5 to 18; row 19 carries the credit and is written in three pieces.
constexpr std::array<cp437::Text, 14> kBanner = {
    "███████╣                                          ╠██████═════════════════█████",
    "███████╣             Z I V I R U D O              ╠██████ La distribución █████",
    "███████╬══════════════════════════════════════════╬██████ de este progra- █████",
    "███████╣             V I D O R A Z O              ╠██████ ma es gratuita. █████",
    "███████╬══════════════════════════════════════════╬██████═════════════════█████",
    "████═╬═╩══════════════════════════════════════════╩══╬═██        x        █████",
    "████ ║ Este programa calcula la numerología completa ║ ██       xxx       █████",
    "████ ║ de una persona partiendo de su nombre y fecha ║ ██      xxxxx      █████",
    "████ ║ de nacimiento.                                ║ ██     xxxxxxx     █████",
    "████ ║                                               ║ ██      xxxxx      █████",
    "████ ║ Para un buen funcionamiento del programa, hay ║ ██       xxx       █████",
    "████ ║ que utilizar solo mayúsculas,  y  no utilizar ║ ██        x        █████",
    "████ ║ eñes.                                         ║ ██                 █████",
    "████═╬══════╦═══════════════════════════════╦════════╬═██   Versión 1.0   █████",
};
// 14 columns wide, so CreditText begins in column 15.
constexpr cp437::Text kCreditRowLeft = "████████████║ ";
constexpr cp437::Text kCreditRowRight = " ║████████████                 █████";

}  // namespace

void ShowTitleScreen(Run& run) {
  run.console.ClearScreen();
  FillRows(run.console, cp437::Byte("█"), 2);
  WriteLines(run.console, kBlockRows);
  WriteLines(run.console, kBanner);
  run.console.WriteText(kCreditRowLeft);
  run.console.WriteText(CreditText);
  // The three pieces are 14, 29 and 36 columns wide, which makes a full row of 79.
  run.console.WriteText(kCreditRowRight);
  run.console.EndLine();
  WriteLines(run.console, kBlockRows);
  FillRows(run.console, cp437::Byte("█"), 3);
  // Column 22 is the 8th of the CreditText that starts in column 15.
  WriteCredit(run.console, 22, 19);
  run.console.MoveCursor(50, 22);  // the cursor waits inside the blocks, out of the way
  // The key is read directly because FrameAndWaitKey would draw a border over the blocks.
  run.person.LastKey = run.console.GetKey();
}

}  // namespace pages
