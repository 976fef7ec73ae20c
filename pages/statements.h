// The sentences that the report pages write around their numbers, told to any writer with the
// console's WriteText, WriteNumber, WriteChar and EndLine: the pages tell them to the console,
// the plain-text reading to its text, so both say the same words.
#pragma once

#include <cstdint>

#include "console/code_page.h"
#include "numerology/person_record.h"

namespace pages {

inline constexpr cp437::Text kPresentHeading = "CUALIDADES QUE SE POSEEN";
inline constexpr cp437::Text kAbsentHeading = "CUALIDADES QUE NO SE POSEEN";
inline constexpr cp437::Text kFailuresHeading = "FRACASOS QUE HA HABIDO O HABRA EN LA VIDA";

// Row 7 of an analysis page.
template <typename Writer>
void WriteNumberLine(Writer& out, int number) {
  out.WriteText("  NUMERO = ");
  out.WriteNumber(number);
}

// Row 7 of the page of a value the name holds `count` times.
template <typename Writer>
void WritePresentStatement(Writer& out, int k, int count) {
  out.WriteText("  El número ");
  out.WriteNumber(k);
  out.WriteText(" aparece ");
  out.WriteNumber(count);
  out.WriteText(" veces, lo cual, en su proporción, indica: ");
}

// Row 7 of the page of a value the name lacks.
template <typename Writer>
void WriteAbsentStatement(Writer& out, int k) {
  out.WriteText("  El numero ");
  out.WriteNumber(k);
  out.WriteText(" no aparece, lo cual si apareciera, habría indicado:");
}

// Row 7 of the missing-numbers page: each missing value and a blank, or the notice that none
// is missing. Returns how many were listed.
template <typename Writer>
int WriteAbsentList(Writer& out, const numerology::PersonRecord& person) {
  out.WriteText("  Los números que no posee son los siguientes: ");
  int listed = 0;
  for (int k = 1; k <= 9; ++k) {
    if (person.DigitCount[k] != 0) continue;
    out.WriteNumber(k);
    out.WriteChar(' ');
    ++listed;
  }
  if (listed == 0) out.WriteText("POSEE TODOS LOS NUMEROS");
  return listed;
}

// Rows 7 and 8 of the failures page, read from the count of the value 4.
template <typename Writer>
void WriteFailuresStatement(Writer& out, std::int16_t n) {
  if (n != 0) {
    out.WriteText("  La aparición del número 4 en ");
    out.WriteNumber(n);
    out.WriteText(" ocasiones, indica que ha habido,");
    out.EndLine();
    out.WriteText("  o habrá ");
    out.WriteNumber(n);
    out.WriteText(" fracasos en el transcurso de la vida.");
  } else {
    out.WriteText("  La aparición del numero 4 en ninguna ocasión, indica que no ha habido,");
    out.EndLine();
    out.WriteText("  ni habrá fracasos en la vida. ");
  }
}

}  // namespace pages
