// The entry of the full name and the date of birth, over the introduction screen.
#pragma once

#include "pages/run.h"

namespace flow {

// Writes the two prompts at (6, 15) and (6, 19) and reads the name, then the date, into the record.
void AskNameAndDate(pages::Run& run);

}  // namespace flow
