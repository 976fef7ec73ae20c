// The first screen: banner, title, free-distribution panel, instructions and credit.
#pragma once

#include "flow/run.h"

namespace pages {

// Ends on any key, stored in LastKey.
void ShowTitleScreen(flow::Run& run);

}  // namespace pages
