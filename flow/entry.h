// The entry of the full name and the date of birth, over the introduction screen.
#pragma once

#include "flow/run.h"

namespace flow {

void AskNameAndDate(Run& run);
void ReadName(Run& run);
void ReadBirthDate(Run& run);

}  // namespace flow
