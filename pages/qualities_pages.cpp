#include "pages/qualities_pages.h"

#include <cstdint>

#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/number_texts.h"

namespace pages {
namespace {

constexpr std::uint8_t kAcceptKey = 'S';

// Writes the value's text from row 10 and closes the page; the cursor is at the end of row 7.
void ShowTextBelow(Run& run, std::int16_t k) {
  run.console.EndLine();
  run.console.EndLine();
  run.console.EndLine();
  ShowNumberText(run.console, k);
  FrameAndWaitKey(run);
}

void ShowPresentQuality(Run& run, std::int16_t k, std::int16_t count) {
  run.console.ClearScreen();
  ShowPageHeading(run.console, "CUALIDADES QUE SE POSEEN");
  run.console.WriteText("  El número ");
  run.console.WriteNumber(k);
  run.console.WriteText(" aparece ");
  run.console.WriteNumber(count);
  run.console.WriteText(" veces, lo cual, en su proporción, indica: ");
  ShowTextBelow(run, k);
}

void ShowAbsentHeader(Run& run) {
  run.console.ClearScreen();
  ShowPageHeading(run.console, "CUALIDADES QUE NO SE POSEEN");
}

void ShowAbsentQuality(Run& run, std::int16_t k) {
  ShowAbsentHeader(run);
  run.console.WriteText("  El numero ");
  run.console.WriteNumber(k);
  run.console.WriteText(" no aparece, lo cual si apareciera, habría indicado:");
  ShowTextBelow(run, k);
}

// Writes each missing value and a blank; returns how many there were.
int ListAbsentNumbers(Run& run) {
  int listed = 0;
  for (std::int16_t k = 1; k <= 9; ++k) {
    if (run.person.DigitCount[k] != 0) continue;
    run.console.WriteNumber(k);
    run.console.WriteChar(' ');
    ++listed;
  }
  return listed;
}

}  // namespace

void ShowPresentQualities(Run& run) {
  for (std::int16_t k = 1; k <= 9; ++k)
    if (run.person.DigitCount[k] != 0) ShowPresentQuality(run, k, run.person.DigitCount[k]);
}

void ShowAbsentNumbers(Run& run) {
  ShowAbsentHeader(run);
  run.console.WriteText("  Los números que no posee son los siguientes: ");
  if (ListAbsentNumbers(run) == 0) {
    run.console.WriteText("POSEE TODOS LOS NUMEROS");
    run.console.EndLine();
    FrameAndWaitKey(run);
    return;
  }
  run.console.EndLine();
  run.console.EndLine();
  run.console.EndLine();
  run.console.WriteText("  ¿Quiere ver las cualidades que cada uno de esos números representa? S/N  ");
  FrameAndWaitKey(run);
  if (run.person.LastKey != kAcceptKey) return;
  for (std::int16_t k = 1; k <= 9; ++k)
    if (run.person.DigitCount[k] == 0) ShowAbsentQuality(run, k);
}

void ShowFailuresPage(Run& run) {
  ShowPageHeading(run.console, "FRACASOS QUE HA HABIDO O HABRA EN LA VIDA");
  const std::int16_t n = run.person.DigitCount[4];
  if (n != 0) {
    run.console.WriteText("  La aparición del número 4 en ");
    run.console.WriteNumber(n);
    run.console.WriteText(" ocasiones, indica que ha habido,");
    run.console.EndLine();
    run.console.WriteText("  o habrá ");
    run.console.WriteNumber(n);
    run.console.WriteText(" fracasos en el transcurso de la vida.");
  } else {
    run.console.WriteText("  La aparición del numero 4 en ninguna ocasión, indica que no ha habido,");
    run.console.EndLine();
    run.console.WriteText("  ni habrá fracasos en la vida. ");
  }
  FrameAndWaitKey(run);
}

}  // namespace pages
