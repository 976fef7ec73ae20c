/*
 * Builds the reading by passing one Blocks through six steps that each append their part, so the
 * order of calls in PlainText is the order of the text. The pages' own Write functions supply the
 * sentences through Said, which returns running text for Blocks to cut at its own width. The key
 * numbers are read from the record, not worked out.
 */
#include "reading/plain_text.h"

#include <string_view>
#include <vector>

#include "flow/entry.h"
#include "pages/analysis_pages.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "reading/person_text.h"
#include "reading/running_text.h"
#include "reading/square_text.h"
#include "reading/text_blocks.h"

namespace reading {
namespace {

// Uses TypedDate rather than StoredDate, since a line end stored within the date would split this
// line.
void AddPerson(Blocks& out, const numerology::PersonRecord& person) {
  out.Lines({std::string(flow::kNamePrompt.utf8()) + NameText(person),
             std::string(flow::kDatePrompt.utf8()) + TypedDate(person)});
}

void AddAnalysis(Blocks& out, const numerology::PersonRecord& person) {
  for (const pages::AnalysisPage& page : pages::AnalysisPages()) {
    const int number = person.*page.field;
    out.Heading(page.heading);
    out.Paragraph(Said([&](TextWriter& w) { pages::WriteNumberLine(w, number); }));
    out.NumberText(number);
  }
}

void AddPresent(Blocks& out, const numerology::PersonRecord& person) {
  bool first = true;
  for (int k = 1; k <= 9; ++k) {
    const int count = person.DigitCount[k];
    if (count == 0) continue;
    // The heading waits for the first value found, so a record whose nine counts are all zero gets
    // no heading here.
    if (first) out.Heading(pages::kPresentHeading);
    first = false;
    out.Paragraph(Said([&](TextWriter& w) { pages::WritePresentStatement(w, k, count); }));
    out.NumberText(k);
  }
}

// The heading and the list are written even when no value is absent; only the loop's statements
// and texts depend on the counts.
void AddAbsent(Blocks& out, const numerology::PersonRecord& person) {
  out.Heading(pages::kAbsentHeading);
  out.Paragraph(Said([&](TextWriter& w) { pages::WriteAbsentList(w, person); }));
  for (int k = 1; k <= 9; ++k) {
    if (person.DigitCount[k] != 0) continue;
    out.Paragraph(Said([&](TextWriter& w) { pages::WriteAbsentStatement(w, k); }));
    out.NumberText(k);
  }
}

void AddFailures(Blocks& out, const numerology::PersonRecord& person) {
  out.Heading(pages::kFailuresHeading);
  out.Paragraph(Said([&](TextWriter& w) { pages::WriteFailuresStatement(w, person.DigitCount[4]); }));
}

void AddSaturn(Blocks& out, const numerology::PersonRecord& person) {
  out.Heading(pages::kSaturnHeading);
  // Lines trims blanks only at the end, so the rows keep their indent and stay apart, which a
  // wrapped paragraph would not ensure.
  out.Lines(SquareRows(numerology::SquareOf(person.DigitCount)));
  out.Paragraph(Unwrapped(pages::SaturnParagraph()));
}

}  // namespace

std::string PlainText(const numerology::PersonRecord& person) {
  Blocks out;
  AddPerson(out, person);
  AddAnalysis(out, person);
  AddPresent(out, person);
  AddAbsent(out, person);
  AddFailures(out, person);
  AddSaturn(out, person);
  return std::move(out.text());
}

}  // namespace reading
