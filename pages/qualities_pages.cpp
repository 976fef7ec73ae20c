/*
 * Shows pages chosen by the record's digit counts: one for each value present, then the list of
 * absent ones with an optional page for each, and a page on the count of 4. The counts must
 * already be filled from the name, since nothing here computes them. Present and absent pages
 * share their lower half and differ in heading and statement.
 */
#include "pages/qualities_pages.h"

#include <cstdint>

#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/number_texts.h"
#include "pages/statements.h"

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
  ShowPageHeading(run.console, kPresentHeading);
  {
    const console::Said said(run.console);
    WritePresentStatement(run.console, k, count);
  }
  ShowTextBelow(run, k);
}

void ShowAbsentHeader(Run& run) {
  run.console.ClearScreen();
  ShowPageHeading(run.console, kAbsentHeading);
}

void ShowAbsentQuality(Run& run, std::int16_t k) {
  ShowAbsentHeader(run);
  {
    const console::Said said(run.console);
    WriteAbsentStatement(run.console, k);
  }
  ShowTextBelow(run, k);
}

}  // namespace

void ShowPresentQualities(Run& run) {
  // A name without any letter values shows no page at all.
  for (std::int16_t k = 1; k <= 9; ++k)
    if (run.person.DigitCount[k] != 0) ShowPresentQuality(run, k, run.person.DigitCount[k]);
}

void ShowAbsentNumbers(Run& run) {
  ShowAbsentHeader(run);
  int listed = 0;
  {
    const console::Said said(run.console);
    listed = WriteAbsentList(run.console, run.person);
  }
  // With nothing missing there is no question to ask, so the page ends on one key.
  if (listed == 0) {
    run.console.EndLine();
    FrameAndWaitKey(run);
    return;
  }
  run.console.EndLine();
  run.console.EndLine();
  run.console.EndLine();
  {
    const console::Said said(run.console);
    run.console.WriteText("  ¿Quiere ver las cualidades que cada uno de esos números representa? S/N  ");
  }
  // Announced before FrameAndWaitKey, because the answer is read in there and left in LastKey.
  run.console.Expect(console::Wait::Of(console::Wait::Kind::kAnswer));
  FrameAndWaitKey(run);
  if (run.person.LastKey != kAcceptKey) return;
  // The same zero test as the list, so exactly the values listed get a page.
  for (std::int16_t k = 1; k <= 9; ++k)
    if (run.person.DigitCount[k] == 0) ShowAbsentQuality(run, k);
}

void ShowFailuresPage(Run& run) {
  ShowPageHeading(run.console, kFailuresHeading);
  {
    const console::Said said(run.console);
    WriteFailuresStatement(run.console, run.person.DigitCount[4]);
  }
  FrameAndWaitKey(run);
}

}  // namespace pages
