// The first screen: banner, title, free-distribution panel, instructions and credit.
#pragma once

#include "pages/run.h"

namespace pages {

// Ends on any key, stored in LastKey.
void ShowTitleScreen(Run& run);

}  // namespace pages
