// The framed screen under the entry of name and date.
#pragma once

#include "flow/run.h"

namespace pages {

// Leaves rows 8 to 20 free for the prompts and returns without a key wait.
void ShowIntroScreen(flow::Run& run);

}  // namespace pages
