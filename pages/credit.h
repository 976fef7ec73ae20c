// The maker's credit shared by the title and introduction screens.
#pragma once

#include "console/code_page.h"
#include "console/console.h"

namespace pages {

// A lead word, a gap of 16 blanks (its columns 7 to 22) for the name, and an ending.
inline constexpr cp437::Text CreditText = "Autor:                , 2026.";
// Written from the 8th column of a CreditText on screen, so the ending follows it directly.
inline constexpr cp437::Text CreditName = "Equipo Vidorazo";

// CreditName at (column, row), with no line end.
void WriteCredit(console::Console& console, int column, int row);

}  // namespace pages
