/*
 * Writes two persons' squares and the one they make together, as plain text or as JSON. Both forms
 * take the shared square and the list of missing values from a single TogetherOf result, so they
 * agree on the outcome. The text form appends blocks to a Blocks in reading order; the JSON form
 * nests finished strings as members of one Object.
 */
#include "reading/couple_text.h"

#include <string_view>
#include <vector>

#include "flow/entry.h"
#include "numerology/couple_square.h"
#include "pages/couple_page.h"
#include "reading/json_value.h"
#include "reading/person_text.h"
#include "reading/running_text.h"
#include "reading/square_text.h"
#include "reading/text_blocks.h"

namespace reading {
namespace {

// The prompt the name was typed at, the name, and its square.
void AddPerson(Blocks& out, const cp437::Text& prompt, const numerology::PersonRecord& person) {
  std::vector<std::string> lines = {std::string(prompt.utf8()) + NameText(person)};
  for (std::string& row : SquareRows(numerology::SquareOf(person.DigitCount))) lines.push_back(row);
  out.Lines(lines);
}

std::string Person(const numerology::PersonRecord& person) {
  return "{\"nombre\": " + Quoted(NameText(person)) +
         ", \"casillas\": " + SquareCells(numerology::SquareOf(person.DigitCount)) + "}";
}

// A size of 1 means only the opening bracket is there, so no comma is due yet: 4 and 7 give [4,
// 7], and an empty list gives [].
std::string Missing(const std::vector<int>& missing) {
  std::string out = "[";
  for (int k : missing) out += (out.size() > 1 ? ", " : "") + std::to_string(k);
  return out + "]";
}

}  // namespace

std::string CouplePlainText(const numerology::Couple& couple) {
  const numerology::Together together = numerology::TogetherOf(couple);
  Blocks out;
  out.Heading(pages::kCoupleHeading);
  AddPerson(out, flow::kFirstPersonPrompt, couple.first);
  AddPerson(out, flow::kSecondPersonPrompt, couple.second);
  std::vector<std::string> lines = {std::string(pages::kCoupleLabel.utf8())};
  for (std::string& row : SquareRows(together.square)) lines.push_back(row);
  out.Lines(lines);
  // Both sentences share one block, so no empty line parts them. Lines does not wrap, so each must
  // fit the width by itself.
  out.Lines({Said([&](TextWriter& w) { pages::WriteCoupleMissing(w, together.missing); }),
             Said([&](TextWriter& w) { pages::WriteCoupleVerdict(w, together.missing); })});
  out.Paragraph(pages::kCoupleSentence.utf8());
  // text() gives a reference to the string inside out, so the move takes its buffer instead of
  // copying; out is not used again.
  return std::move(out.text());
}

std::string CoupleJson(const numerology::Couple& couple) {
  const numerology::Together together = numerology::TogetherOf(couple);
  return Object({
      Member("pareja", "[\n    " + Person(couple.first) + ",\n    " + Person(couple.second) + "\n  ]"),
      Member("casillas", SquareCells(together.square)),
      Member("faltan", Missing(together.missing)),
      Member("completo", together.missing.empty() ? "true" : "false"),
      Member("texto", Quoted(pages::kCoupleSentence.utf8())),
  });
}

}  // namespace reading
