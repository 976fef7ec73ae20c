// The entry of the full name and the date of birth, over the introduction screen.
#pragma once

#include "console/code_page.h"
#include "numerology/couple_square.h"
#include "pages/run.h"

namespace flow {

inline constexpr cp437::Text kNamePrompt = "NOMBRE Y APELLIDOS = ";
inline constexpr cp437::Text kDatePrompt = "FECHA DE NACIMIENTO dd/mm/aaaa = ";
inline constexpr cp437::Text kFirstPersonPrompt = "PRIMERA PERSONA = ";
inline constexpr cp437::Text kSecondPersonPrompt = "SEGUNDA PERSONA = ";

// Writes the two prompts at (6, 15) and (6, 19) and reads the name, then the date, into the record.
void AskNameAndDate(pages::Run& run);

// The couple's entry: the two prompts at (6, 15) and (6, 19), and a name read after each as
// the single entry reads its one; no date.
void AskTwoNames(console::Console& console, numerology::Couple& couple);

}  // namespace flow
