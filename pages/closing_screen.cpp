/*
 * Draws the closing notice as one fixed box on a cleared screen, after telling the console which
 * rectangles of it hold words.
 */
#include "pages/closing_screen.h"

#include <array>

#include "pages/lines.h"

namespace pages {
namespace {

// Rows 1 to 11, a box of 77 columns.
constexpr std::array<cp437::Text, 11> kClosingBox = {
    "╔═══════════════════════════════════════════════════════════════════════════╗",
    "║                                                                           ║",
    "║ Este programa es de dominio público: cualquiera puede copiarlo, cambiarlo ║",
    "║ y distribuirlo como quiera, gratis o no, sin condición alguna.  Se ofrece ║",
    "║ tal como es,  sin garantía de ninguna clase:  sus autores no responden de ║",
    "║ los daños o perjuicios  que pudiera causar  su uso  ni de decisión alguna ║",
    "║ tomada según los resultados que da.                                       ║",
    "║                                                                           ║",
    "║ Equipo Vidorazo. Dudas y avisos: registro de incidencias del proyecto.    ║",
    "║                                                                           ║",
    "╚═══════════════════════════════════════════════════════════════════════════╝",
};

}  // namespace

void ShowClosingScreen(Run& run) {
  run.console.ClearScreen();
  // The notice, then the credit and contact line, inside the box.
  run.console.ClaimWords(console::WordBlock::Kind::kParagraph, {3, 3, 73, 5});
  // Each claim is column, row, width and height in screen cells: {3, 3, 73, 5} is columns 3 to 75
  // of rows 3 to 7, inside the border and its blank. Moving the text within the box means changing
  // these numbers too.
  run.console.ClaimWords(console::WordBlock::Kind::kParagraph, {3, 9, 74, 1});
  WriteLines(run.console, kClosingBox);
  // WriteLines has already ended row 11, so this leaves row 12 empty below the box.
  run.console.EndLine();
}

}  // namespace pages
