#include "pages/saturn_page.h"

#include <array>

#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/lines.h"

namespace pages {
namespace {

constexpr std::array<cp437::Text, 7> kGrid = {
    "           ╔═══╦═══╦═══╗",  // row 6
    "           ║   ║   ║   ║",  // cells of 1, 2, 3
    "           ╠═══╬═══╬═══╣",  // between rows of cells
    "           ║   ║   ║   ║",  // cells of 4, 5, 6
    "           ╠═══╬═══╬═══╣",  // between rows of cells
    "           ║   ║   ║   ║",  // cells of 7, 8, 9
    "           ╚═══╩═══╩═══╝",  // row 12
};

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

// The middle column of the cell of value k: 1 to 3 on the top row, left to right.
int CellColumn(int k) { return 14 + 4 * ((k - 1) % 3); }
int CellRow(int k) { return 7 + 2 * ((k - 1) / 3); }

}  // namespace

std::span<const cp437::Text> SaturnParagraph() { return kParagraph; }

void ShowSaturnSquare(Run& run) {
  run.console.EndLine();
  WriteHeadingBox(run.console, kSaturnHeading);
  run.console.EndLine();
  WriteLines(run.console, kGrid);
  {
    const console::Said table(run.console, console::WordBlock::Kind::kTable, 3);
    for (int k = 1; k <= 9; ++k) {
      run.console.NextCell();
      if (run.person.DigitCount[k] == 0) continue;
      run.console.MoveCursor(CellColumn(k), CellRow(k));
      run.console.WriteChar(static_cast<std::uint8_t>('0' + k));
    }
  }
  run.console.MoveCursor(1, 13);
  WriteParagraph(run.console, kParagraph);
  FrameAndWaitKey(run);
}

}  // namespace pages
