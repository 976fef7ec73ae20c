// The five analysis pages: temperament, destiny, final, outer and inner number.
#pragma once

#include "flow/run.h"

namespace pages {

// Each works out its key number, stores it in the record, shows it with its text inside the
// frame and waits for a key. They expect a cleared screen and run in this order.
void ShowTemperamentPage(flow::Run& run);
void ShowDestinyPage(flow::Run& run);
void ShowFinalPage(flow::Run& run);
void ShowOuterPage(flow::Run& run);
void ShowInnerPage(flow::Run& run);

}  // namespace pages
