/*
 * Lays out the reading as blocks of text in one string. PlainText hands a single Blocks to the Add
 * functions in turn, and the order of those calls is the order of the output. Sentences from the
 * pages' statement functions are caught by Said as one paragraph and then wrapped to kWidth, while
 * headings, the person's two lines and the grid are written uncut.
 */
#include "reading/plain_text.h"

#include <optional>
#include <string_view>
#include <vector>

#include "flow/entry.h"
#include "pages/analysis_pages.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "reading/number_text.h"
#include "reading/person_text.h"
#include "reading/running_text.h"

namespace reading {
namespace {

constexpr std::size_t kWidth = 76;

// Blocks of lines with an empty line between them.
class Blocks {
 public:
  // The separator goes in front of a block and not behind it, so the first block has no empty line
  // above it.
  void Lines(const std::vector<std::string>& lines) {
    if (!text_.empty()) text_ += '\n';
    for (const std::string& line : lines) {
      // Only trailing blanks are cut, since the grid needs its indent; a line of nothing but
      // blanks gives npos and becomes empty.
      const std::size_t end = line.find_last_not_of(' ');
      text_ += line.substr(0, end == std::string::npos ? 0 : end + 1);
      text_ += '\n';
    }
  }
  void Paragraph(std::string_view paragraph) { Lines(Wrapped(paragraph, kWidth)); }
  void Heading(const cp437::Text& heading) { Lines({std::string(heading.utf8())}); }
  // A value's text, if it has one.
  void NumberText(int n) {
    if (const std::optional<std::string> text = NumberParagraph(n)) Paragraph(*text);
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

void AddPerson(Blocks& out, const numerology::PersonRecord& person) {
  // TypedDate stops at the first stored line end, which would otherwise break this line in two.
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
  // The heading waits for the first value found, so with all nine counts at zero this section
  // writes nothing at all.
  bool first = true;
  for (int k = 1; k <= 9; ++k) {
    const int count = person.DigitCount[k];
    if (count == 0) continue;
    if (first) out.Heading(pages::kPresentHeading);
    first = false;
    out.Paragraph(Said([&](TextWriter& w) { pages::WritePresentStatement(w, k, count); }));
    out.NumberText(k);
  }
}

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
  // The statement is made from the count of the value 4, the same one the present and absent
  // sections use.
  out.Paragraph(Said([&](TextWriter& w) { pages::WriteFailuresStatement(w, person.DigitCount[4]); }));
}

// The grid as three rows of three cells, left to right and top to bottom as on the page: the
// digit of a value the name holds, a hyphen for one it lacks.
void AddSaturn(Blocks& out, const numerology::PersonRecord& person) {
  out.Heading(pages::kSaturnHeading);
  std::vector<std::string> grid;
  for (int row = 0; row < 3; ++row) {
    std::string line = "   ";
    // Row 1 covers 4 to 6: with 4 and 6 present and 5 absent it reads "4 - 6" after four blanks.
    for (int k = 3 * row + 1; k <= 3 * row + 3; ++k) {
      line += ' ';
      line += person.DigitCount[k] != 0 ? static_cast<char>('0' + k) : '-';
    }
    grid.push_back(line);
  }
  out.Lines(grid);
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
  // text() returns a reference, so without the move the whole string would be copied out of the
  // local Blocks.
  return std::move(out.text());
}

}  // namespace reading
