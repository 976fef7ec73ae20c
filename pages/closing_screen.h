// The last screen: the free-distribution notice, the disclaimer and the contact line.
#pragma once

#include "pages/run.h"

namespace pages {

// Draws in the current colours and reads no key; the run ends right after it.
void ShowClosingScreen(Run& run);

}  // namespace pages
