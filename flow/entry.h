// The entry of the full name and the date of birth, over the introduction screen.
#pragma once

#include "pages/run.h"

namespace flow {

void AskNameAndDate(pages::Run& run);
void ReadName(pages::Run& run);
void ReadBirthDate(pages::Run& run);

}  // namespace flow
