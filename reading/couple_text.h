// The couple's square as plain text and as JSON, what `vidorazo --pareja` writes.
#pragma once

#include <string>

#include "numerology/couple_square.h"

namespace reading {

// Each person's square under the name, the couple's, the values neither has, whether together
// they complete the square, and the page's sentence of the couple; UTF-8 lines of at most 76
// columns.
std::string CouplePlainText(const numerology::Couple& couple);

// One object: "pareja" (each person's "nombre" and "casillas"), the couple's "casillas",
// "faltan", "completo" and "texto" (the page's sentence). The cells are shaped as the single reading's
// saturno.casillas.
std::string CoupleJson(const numerology::Couple& couple);

}  // namespace reading
