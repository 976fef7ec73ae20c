// The whole run, in the order a person sees it.
#pragma once

#include "console/console.h"
#include "flow/run.h"

namespace flow {

// Plays one run on `console` and returns its exit status.
int RunAnalysis(console::Console& console);

void SetReportColours(Run& run);

}  // namespace flow
