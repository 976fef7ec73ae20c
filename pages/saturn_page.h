// The Saturn square: a three-by-three grid of the values the name holds, and what it means.
#pragma once

#include "pages/run.h"

namespace pages {

// The last report page; expects a cleared screen.
void ShowSaturnSquare(Run& run);

}  // namespace pages
