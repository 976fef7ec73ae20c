#include "flow/entry.h"

#include <cstdint>

namespace flow {
namespace {

using Field = console::Wait::Field;

void ReadName(pages::Run& run) {
  int count = 0;
  while (!run.console.AtLineEnd()) {
    const std::uint8_t ch = run.console.ReadInputChar();
    // The line may hold up to 126 characters; Name keeps the first 50.
    if (count < static_cast<int>(run.person.Name.chars.size())) run.person.Name[++count] = ch;
  }
  run.console.EndLine();  // the line end stays in the stream for the date
  run.person.NameLength = static_cast<std::int16_t>(count);
}

void ReadBirthDate(pages::Run& run) {
  for (int position = 1; position <= 12; ++position)
    run.person.BirthDate[position] = run.console.ReadInputChar();
}

// The prompt at (6, row), which with the line typed after it is one paragraph of the screen's
// words, and the wait told which field it is. EndWords closes the paragraph once the line is read.
void Prompt(console::Console& console, int row, const cp437::Text& prompt, Field field) {
  console.BeginWords(console::WordBlock::Kind::kParagraph);
  console.MoveCursor(6, row);
  console.WriteText(prompt);
  console.Expect(console::Wait::Line(field, prompt.utf8()));
}

}  // namespace

void AskNameAndDate(pages::Run& run) {
  Prompt(run.console, 15, kNamePrompt, Field::kName);
  ReadName(run);
  run.console.EndWords();
  Prompt(run.console, 19, kDatePrompt, Field::kDate);
  ReadBirthDate(run);
  run.console.EndWords();
}

void AskTwoNames(console::Console& console, numerology::Couple& couple) {
  pages::Run first{console, couple.first};
  Prompt(console, 15, kFirstPersonPrompt, Field::kFirstPerson);
  ReadName(first);
  console.EndWords();
  // Past the first name's line end, so that the second is read from a line of its own.
  console.ReadInputChar();
  console.ReadInputChar();
  pages::Run second{console, couple.second};
  Prompt(console, 19, kSecondPersonPrompt, Field::kSecondPerson);
  ReadName(second);
  console.EndWords();
}

}  // namespace flow
