#include "pages/closing_screen.h"

#include <array>

#include "pages/lines.h"

namespace pages {
namespace {

// Rows 1 to 11, a box of 77 columns.
constexpr std::array<cp437::Text, 11> kClosingBox = {
    "╔═══════════════════════════════════════════════════════════════════════════╗",
    "║                                                                           ║",
    "║ Este  programa  es  de dominio público y puede  copiarse  y  distribuirse ║",
    "║ libremente,  siempre  que  se haga de forma gratuita  y  sin  alterar  su ║",
    "║ contenido.  Se  ofrece tal como es, sin garantía de  ninguna  clase:  sus ║",
    "║ autores no responden de los daños o perjuicios que pudiera causar su  uso ║",
    "║ ni de decisión alguna basada en él.                                       ║",
    "║                                                                           ║",
    "║ Equipo Vidorazo. Dudas y avisos: registro de incidencias del proyecto.    ║",
    "║                                                                           ║",
    "╚═══════════════════════════════════════════════════════════════════════════╝",
};

}  // namespace

void ShowClosingScreen(Run& run) {
  run.console.ClearScreen();
  WriteLines(run.console, kClosingBox);
  run.console.EndLine();
}

}  // namespace pages
