/*
 * Runs the five key-number pages through one shared routine, driven by a table that pairs each
 * heading with a record field and the function that computes it. Numbers pass from page to page
 * through the record: the first page fills the letter total and digit counts, and the third adds
 * the results of the first two. Running them out of order would therefore work from stale fields.
 */
#include "pages/analysis_pages.h"

#include <array>

#include "numerology/birth_date.h"
#include "numerology/name_tallies.h"
#include "numerology/reduce.h"
#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/number_texts.h"
#include "pages/statements.h"

namespace pages {
namespace {

std::int16_t FinalNumber(numerology::PersonRecord& p) {
  // Temperament 8 and destiny 11 give 19, whose digits make 10 and then 1.
  return numerology::ReduceNumber(static_cast<std::int16_t>(p.Temperament + p.Destiny));
}
std::int16_t OuterNumber(numerology::PersonRecord& p) {
  // Needs the LetterTotal that NameNumber sets for the temperament page.
  return numerology::ReduceNumber(numerology::ConsonantValue(p));
}
std::int16_t InnerNumber(numerology::PersonRecord& p) {
  return numerology::ReduceNumber(numerology::VowelValue(p));
}
std::int16_t DestinyNumber(numerology::PersonRecord& p) { return numerology::DateNumber(p); }

constexpr std::array<AnalysisPage, 5> kPages = {{
    {"ANALISIS DEL TEMPERAMENTO Y SORPRESAS BUENAS O MALAS EN LA VIDA", "temperamento",
     &numerology::PersonRecord::Temperament, numerology::NameNumber},
    {"ANALISIS DE QUE NOS DEPARA EL DESTINO", "destino", &numerology::PersonRecord::Destiny, DestinyNumber},
    {"ACABADO DE ANALISIS DE LA PERSONA", "final", &numerology::PersonRecord::Final, FinalNumber},
    {"LO QUE PARECE ANTE LOS DEMAS", "exterior", &numerology::PersonRecord::Outer, OuterNumber},
    {"LO QUE ES EN REALIDAD", "interior", &numerology::PersonRecord::Inner, InnerNumber},
}};

void ShowAnalysisPage(Run& run, const AnalysisPage& page) {
  // The number is stored before anything is drawn: later pages read it from the record.
  const std::int16_t number = StoreNumber(page, run.person);
  ShowPageHeading(run.console, page.heading);
  {
    const console::Said said(run.console);
    WriteNumberLine(run.console, number);
  }
  // From the end of row 7 to row 10, where the text starts.
  run.console.EndLine();
  run.console.EndLine();
  run.console.EndLine();
  ShowNumberText(run.console, number);
  FrameAndWaitKey(run);
}

}  // namespace

std::span<const AnalysisPage> AnalysisPages() { return kPages; }

// NameNumber adds to DigitCount, so storing the temperament twice without ResetPerson in between
// counts the letters twice.
std::int16_t StoreNumber(const AnalysisPage& page, numerology::PersonRecord& person) {
  return person.*page.field = page.number(person);
}

void ShowTemperamentPage(Run& run) { ShowAnalysisPage(run, kPages[0]); }
void ShowDestinyPage(Run& run) { ShowAnalysisPage(run, kPages[1]); }
void ShowFinalPage(Run& run) { ShowAnalysisPage(run, kPages[2]); }
void ShowOuterPage(Run& run) { ShowAnalysisPage(run, kPages[3]); }
void ShowInnerPage(Run& run) { ShowAnalysisPage(run, kPages[4]); }

}  // namespace pages
