/*
 * Turns a person record into one JSON object: name and date, a member for each analysis page, then
 * the counts, the present and absent values, the failures and the square. Each helper returns a
 * finished JSON value as a string, which Json pairs with a key and hands to Object in that order.
 * The page numbers are only read here, so they must have been worked out before.
 */
#include "reading/json.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "pages/analysis_pages.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "reading/json_value.h"
#include "reading/number_text.h"
#include "reading/person_text.h"
#include "reading/running_text.h"
#include "reading/square_text.h"

namespace reading {
namespace {

// The text of `n` as a JSON value.
std::string NumberText(int n) {
  const std::optional<std::string> text = NumberParagraph(n);
  return text ? Quoted(*text) : "null";
}

// Zeros are written too, so the array has nine entries and the count of value k stands at index k
// - 1.
std::string Counts(const numerology::PersonRecord& person) {
  std::string out = "[";
  for (int k = 1; k <= 9; ++k) out += (k > 1 ? ", " : "") + std::to_string(person.DigitCount[k]);
  return out + "]";
}

// One object a line: {"numero": k, "veces": count, "texto": ...} for the values present.
std::string Values(const numerology::PersonRecord& person, bool present) {
  std::string out = "[";
  for (int k = 1; k <= 9; ++k) {
    // Skips the values that belong to the other list: with a count of 2 for k = 3, it is kept when
    // present is true and skipped when it is false.
    if ((person.DigitCount[k] != 0) != present) continue;
    out += out.size() > 1 ? ",\n    " : "\n    ";
    out += "{\"numero\": " + std::to_string(k);
    if (present) out += ", \"veces\": " + std::to_string(person.DigitCount[k]);
    out += ", \"texto\": " + NumberText(k) + "}";
  }
  return out + (out.size() > 1 ? "\n  ]" : "]");
}

std::string Failures(const numerology::PersonRecord& person) {
  // The failures are the tally of the value 4, the same number Counts gives in fourth place.
  const std::int16_t n = person.DigitCount[4];
  const std::string said = Said([&](TextWriter& w) { pages::WriteFailuresStatement(w, n); });
  return "{\"veces\": " + std::to_string(n) + ", \"texto\": " + Quoted(said) + "}";
}

std::string Saturn(const numerology::PersonRecord& person) {
  const std::string cells = SquareCells(numerology::SquareOf(person.DigitCount));
  return "{\"casillas\": " + cells + ", \"texto\": " + Quoted(Unwrapped(pages::SaturnParagraph())) + "}";
}

}  // namespace

std::string Json(const numerology::PersonRecord& person) {
  std::vector<std::string> members = {Member("nombre", Quoted(NameText(person))),
                                      Member("fecha", Quoted(StoredDate(person)))};
  for (const pages::AnalysisPage& page : pages::AnalysisPages()) {
    // The page names its number by a pointer to a record member, so this loop follows the page
    // table without naming the fields.
    const int number = person.*page.field;
    members.push_back(Member(
        page.key, "{\"numero\": " + std::to_string(number) + ", \"texto\": " + NumberText(number) + "}"));
  }
  members.push_back(Member("cuentas", Counts(person)));
  members.push_back(Member("presentes", Values(person, true)));
  members.push_back(Member("ausentes", Values(person, false)));
  members.push_back(Member("fracasos", Failures(person)));
  members.push_back(Member("saturno", Saturn(person)));
  return Object(members);
}

}  // namespace reading
