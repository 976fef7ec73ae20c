// The whole run, in the order a person sees it.
#pragma once

#include "console/console.h"

namespace flow {

// Plays one run on `console` and returns its exit status: 0 once the closing screen stands.
int RunAnalysis(console::Console& console);

}  // namespace flow
