// The couple's square as plain text and as JSON, what `vidorazo --pareja` writes.
#pragma once

#include <string>

#include "pages/couple_page.h"

namespace reading {

// Each person's square under the name, the couple's, the values neither has, whether together
// they complete the square, and the Saturn square's paragraph; UTF-8 lines of at most 76
// columns.
std::string CouplePlainText(const pages::Couple& couple);

// One object: "pareja" (each person's "nombre" and "casillas"), the couple's "casillas",
// "faltan", "completo" and "texto". The cells are shaped as the single reading's
// saturno.casillas.
std::string CoupleJson(const pages::Couple& couple);

}  // namespace reading
