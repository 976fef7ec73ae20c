// The couple's square: the Saturn squares of two names side by side, and the square the two
// hold together.
#pragma once

#include <cstdint>
#include <span>

#include "console/code_page.h"
#include "console/console.h"
#include "numerology/couple_square.h"

namespace pages {

inline constexpr cp437::Text kCoupleHeading = "CUADRADO DE LA PAREJA";
inline constexpr cp437::Text kCoupleLabel = "LA PAREJA";
// What the page says of the couple below the squares, wrapped there to its width.
inline constexpr cp437::Text kCoupleSentence =
    "Un matrimonio perfecto sería aquel en el que los dos cónyuges, entre ambos, lograran completar el "
    "cuadrado.";

// The values neither name holds (`missing`, ascending), or that the two hold them all; one line.
template <typename Writer>
void WriteCoupleMissing(Writer& out, std::span<const int> missing) {
  if (missing.empty()) {
    out.WriteText("  Entre los dos tienen todos los números, del 1 al 9.");
    return;
  }
  out.WriteText("  Los números que no tiene ninguno de los dos: ");
  for (int k : missing) {
    out.WriteNumber(k);
    out.WriteChar(' ');
  }
}

// Whether together they complete the square, none `missing`; one line.
template <typename Writer>
void WriteCoupleVerdict(Writer& out, std::span<const int> missing) {
  if (missing.empty()) {
    out.WriteText("  Juntos completan el cuadrado.");
  } else {
    out.WriteText("  Juntos no completan el cuadrado.");
  }
}

// The couple's page; expects a cleared screen. Returns the key that ends it.
std::uint8_t ShowCoupleSquare(console::Console& console, const numerology::Couple& couple);

}  // namespace pages
