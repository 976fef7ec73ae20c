// The qualities the name holds, the ones it lacks, and the failures read from the count of 4.
#pragma once

#include "pages/run.h"

namespace pages {

// One page for every value 1 to 9 that occurs among the letters, in ascending order.
void ShowPresentQualities(Run& run);
// The missing values with the offer to explain them; only an upper-case S accepts it.
void ShowAbsentNumbers(Run& run);
// Expects the screen the driver cleared.
void ShowFailuresPage(Run& run);

}  // namespace pages
