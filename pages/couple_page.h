// The couple's square: the Saturn squares of two names side by side, and the square the two
// hold together.
#pragma once

#include <span>

#include "console/code_page.h"
#include "console/console.h"
#include "numerology/couple_square.h"
#include "numerology/person_record.h"

namespace pages {

// The two people of a couple's run, each with the letter tallies of the name.
struct Couple {
  numerology::PersonRecord first;
  numerology::PersonRecord second;
};

inline constexpr cp437::Text kCoupleHeading = "CUADRADO DE LA PAREJA";
inline constexpr cp437::Text kCoupleLabel = "LA PAREJA";

// The values neither name holds, or that the two hold them all; one line.
template <typename Writer>
void WriteCoupleMissing(Writer& out, const numerology::Square& square) {
  const auto missing = numerology::MissingValues(square);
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

// Whether together they complete the square; one line.
template <typename Writer>
void WriteCoupleVerdict(Writer& out, const numerology::Square& square) {
  if (numerology::MissingValues(square).empty()) {
    out.WriteText("  Juntos completan el cuadrado.");
  } else {
    out.WriteText("  Juntos no completan el cuadrado.");
  }
}

// The couple's page; expects a cleared screen. Returns the key that ends it.
std::uint8_t ShowCoupleSquare(console::Console& console, const Couple& couple);

}  // namespace pages
