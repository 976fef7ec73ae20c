// The five analysis pages: temperament, destiny, final, outer and inner number.
#pragma once

#include "pages/run.h"

namespace pages {

// Each works out its key number, stores it in the record, shows it with its text inside the
// frame and waits for a key. They expect a cleared screen and run in this order.
void ShowTemperamentPage(Run& run);
void ShowDestinyPage(Run& run);
void ShowFinalPage(Run& run);
void ShowOuterPage(Run& run);
void ShowInnerPage(Run& run);

}  // namespace pages
