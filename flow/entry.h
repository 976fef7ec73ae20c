// The entry of the full name and the date of birth, over the introduction screen.
#pragma once

#include "console/code_page.h"
#include "pages/run.h"

namespace flow {

inline constexpr cp437::Text kNamePrompt = "NOMBRE Y APELLIDOS = ";
inline constexpr cp437::Text kDatePrompt = "FECHA DE NACIMIENTO dd/mm/aaaa = ";

// Writes the two prompts at (6, 15) and (6, 19) and reads the name, then the date, into the record.
void AskNameAndDate(pages::Run& run);

}  // namespace flow
