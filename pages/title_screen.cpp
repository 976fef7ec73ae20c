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
using Kind = console::WordBlock::Kind;

// The words among the banner's glyphs, by where they stand: the box's label and title, what
// the program does and how to type for it, the side panel, the version and the credit. The
// diamond beside them is a picture.
struct Claimed {
  Kind kind;
  console::Area area;
};
constexpr std::array<Claimed, 7> kWords = {{
    {Kind::kParagraph, {22, 6, 15, 1}},
    {Kind::kHeading, {22, 8, 15, 1}},
    {Kind::kParagraph, {8, 11, 45, 3}},
    {Kind::kParagraph, {8, 15, 45, 3}},
    {Kind::kParagraph, {59, 6, 15, 3}},
    {Kind::kParagraph, {58, 18, 17, 1}},
    {Kind::kParagraph, {15, 19, 29, 1}},
}};

// 14 columns wide, so CreditText begins in column 15.
constexpr cp437::Text kCreditRowLeft = "████████████║ ";
constexpr cp437::Text kCreditRowRight = " ║████████████                 █████";

}  // namespace

void ShowTitleScreen(Run& run) {
  run.console.ClearScreen();
  for (const Claimed& words : kWords) run.console.ClaimWords(words.kind, words.area);
  FillRows(run.console, cp437::Byte("█"), 2);
  WriteLines(run.console, kBlockRows);
  WriteLines(run.console, kBanner);
  run.console.WriteText(kCreditRowLeft);
  run.console.WriteText(CreditText);
  run.console.WriteText(kCreditRowRight);
  run.console.EndLine();
  WriteLines(run.console, kBlockRows);
  FillRows(run.console, cp437::Byte("█"), 3);
  WriteCredit(run.console, 22, 19);
  run.console.MoveCursor(50, 22);  // the cursor waits inside the blocks, out of the way
  run.person.LastKey = run.console.GetKey();
}

}  // namespace pages
