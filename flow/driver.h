// The whole run, in the order a person sees it.
#pragma once

#include "console/console.h"
#include "pages/run.h"

namespace flow {

// Plays one run on `console` and returns its exit status: 0 once the closing screen stands.
int RunAnalysis(console::Console& console);

// Clears in the colours found, then sets yellow on blue for what follows.
void SetReportColours(pages::Run& run);

}  // namespace flow
