// The whole run, in the order a person sees it.
#pragma once

#include "console/console.h"
#include "numerology/couple_square.h"
#include "numerology/person_record.h"

namespace flow {

// Plays one run on `console` and returns its exit status: 0 once the closing screen stands.
int RunAnalysis(console::Console& console);

// The same run on a record the caller keeps, so that it can read what the run entered and
// worked out once the run has returned (the web edition's saved reading).
int RunAnalysis(console::Console& console, numerology::PersonRecord& person);

// The couple's run: the title and introduction screens as in a single run, then two names and
// no date, the couple's page and the closing screen. `couple` keeps what was entered and
// tallied, for the caller to read once the run has returned.
int RunCouple(console::Console& console);
int RunCouple(console::Console& console, numerology::Couple& couple);

}  // namespace flow
