// The framed screen under the entry of name and date.
#pragma once

#include "pages/run.h"

namespace pages {

// Leaves rows 8 to 20 free for the prompts and returns without a key wait.
void ShowIntroScreen(Run& run);

}  // namespace pages
