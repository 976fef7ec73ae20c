// The five analysis pages: temperament, destiny, final, outer and inner number.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/code_page.h"
#include "numerology/person_record.h"
#include "pages/run.h"

namespace pages {

// Each works out its key number, stores it in the record, shows it with its text inside the
// frame and waits for a key. They expect a cleared screen and run in this order.
void ShowTemperamentPage(Run& run);
void ShowDestinyPage(Run& run);
void ShowFinalPage(Run& run);
void ShowOuterPage(Run& run);
void ShowInnerPage(Run& run);

// What an analysis page shows and how it works out its number.
struct AnalysisPage {
  cp437::Text heading;
  std::string_view key;  // the number's name in the reading written as JSON
  std::int16_t numerology::PersonRecord::*field;
  std::int16_t (*number)(numerology::PersonRecord&);
};

// The five in the order of the run, which their numbers rely on.
std::span<const AnalysisPage> AnalysisPages();

// Works out the page's number and stores it in its field, as the page does before drawing.
std::int16_t StoreNumber(const AnalysisPage& page, numerology::PersonRecord& person);

}  // namespace pages
