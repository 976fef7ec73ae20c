/*
 * Shows the name's square under its heading with a fixed explanation below, then frames the page
 * and waits for a key.
 */
#include "pages/saturn_page.h"

#include <array>

#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/lines.h"
#include "pages/square.h"

namespace pages {
namespace {

// The grid's top left corner, below the heading.
constexpr int kSquareColumn = 12;
// The heading box ends on row 4, so row 5 stays blank and the grid takes rows 6 to 12.
constexpr int kSquareRow = 6;

// Hyphenated and padded to stay within columns 7 to 74, clear of the frame's sides. The 11 lines
// fill rows 13 to 23, leaving row 24 blank above the bottom edge; another two lines would run into
// it.
constexpr std::array<cp437::Text, 11> kParagraph = {
    "      El Cuadrado de Saturno indica los números que poseemos y los que  no",
    "      poseemos. Un matrimonio perfecto sería aquel en el que los dos  cón-",
    "      yuges, entre ambos, lograran completar el cuadrado. Tener el cuadra-",
    "      do completo quiere decir poseer las nueve fuerzas básicas que se ne-",
    "      cesitan para hacer la vida sin recurrir a las fuerzas de los  demás,",
    "      a diferencia de quienes tienen una o más casillas en blanco, que han",
    "      de buscar fuera lo que les falta. Quien lo posee es una persona per-",
    "      fectamente  equilibrada, que solo tiene que transformar estas  ener-",
    "      gías en bruto en acciones; así alcanza un nivel de desarrollo perso-",
    "      nal que le concede mucha autonomía y le ofrece, sobre todo, la  ven-",
    "      taja de no tener que depender de los demás.",
};

}  // namespace

std::span<const cp437::Text> SaturnParagraph() { return kParagraph; }

void ShowSaturnSquare(Run& run) {
  run.console.EndLine();
  WriteHeadingBox(run.console, kSaturnHeading);
  DrawSquare(run.console, kSquareColumn, kSquareRow, numerology::SquareOf(run.person.DigitCount));
  // DrawSquare leaves the cursor where it last wrote, so it is placed on row 13 first.
  run.console.MoveCursor(1, kSquareRow + kSquareRows);
  WriteParagraph(run.console, kParagraph);
  FrameAndWaitKey(run);
}

}  // namespace pages
