#include "pages/analysis_pages.h"

#include <cstdint>

#include "numerology/birth_date.h"
#include "numerology/name_tallies.h"
#include "numerology/reduce.h"
#include "pages/frame.h"
#include "pages/heading.h"
#include "pages/number_texts.h"

namespace pages {
namespace {

using Field = std::int16_t numerology::PersonRecord::*;
using Definition = std::int16_t (*)(numerology::PersonRecord&);

struct AnalysisPage {
  cp437::Text heading;
  Field field;
  Definition number;
};

std::int16_t FinalNumber(numerology::PersonRecord& p) {
  return numerology::ReduceNumber(static_cast<std::int16_t>(p.Temperament + p.Destiny));
}
std::int16_t OuterNumber(numerology::PersonRecord& p) {
  return numerology::ReduceNumber(numerology::ConsonantValue(p));
}
std::int16_t InnerNumber(numerology::PersonRecord& p) {
  return numerology::ReduceNumber(numerology::VowelValue(p));
}
std::int16_t DestinyNumber(numerology::PersonRecord& p) { return numerology::DateNumber(p); }

constexpr AnalysisPage kTemperament{"ANALISIS DEL TEMPERAMENTO Y SORPRESAS BUENAS O MALAS EN LA VIDA",
                                    &numerology::PersonRecord::Temperament, numerology::NameNumber};
constexpr AnalysisPage kDestiny{"ANALISIS DE QUE NOS DEPARA EL DESTINO", &numerology::PersonRecord::Destiny,
                                DestinyNumber};
constexpr AnalysisPage kFinal{"ACABADO DE ANALISIS DE LA PERSONA", &numerology::PersonRecord::Final,
                              FinalNumber};
constexpr AnalysisPage kOuter{"LO QUE PARECE ANTE LOS DEMAS", &numerology::PersonRecord::Outer, OuterNumber};
constexpr AnalysisPage kInner{"LO QUE ES EN REALIDAD", &numerology::PersonRecord::Inner, InnerNumber};

void ShowAnalysisPage(Run& run, const AnalysisPage& page) {
  // The number is stored before anything is drawn: later pages read it from the record.
  const std::int16_t number = run.person.*page.field = page.number(run.person);
  ShowPageHeading(run.console, page.heading);
  run.console.WriteText("  NUMERO = ");
  run.console.WriteNumber(number);
  run.console.EndLine();
  run.console.EndLine();
  run.console.EndLine();
  ShowNumberText(run.console, number);
  FrameAndWaitKey(run);
}

}  // namespace

void ShowTemperamentPage(Run& run) { ShowAnalysisPage(run, kTemperament); }
void ShowDestinyPage(Run& run) { ShowAnalysisPage(run, kDestiny); }
void ShowFinalPage(Run& run) { ShowAnalysisPage(run, kFinal); }
void ShowOuterPage(Run& run) { ShowAnalysisPage(run, kOuter); }
void ShowInnerPage(Run& run) { ShowAnalysisPage(run, kInner); }

}  // namespace pages
