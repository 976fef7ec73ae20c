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

// The prompt at (6, row), and the line typed after it read by `read`: one paragraph of the
// screen's words, and the wait told which field it is.
template <typename Read>
void Ask(console::Console& console, int row, const cp437::Text& prompt, Field field, Read&& read) {
  const console::Said said(console);
  console.MoveCursor(6, row);
  console.WriteText(prompt);
  console.Expect(console::Wait::Line(field, prompt.utf8()));
  read();
}

}  // namespace

void AskNameAndDate(pages::Run& run) {
  Ask(run.console, 15, kNamePrompt, Field::kName, [&] { ReadName(run); });
  Ask(run.console, 19, kDatePrompt, Field::kDate, [&] { ReadBirthDate(run); });
}

void AskTwoNames(console::Console& console, pages::Couple& couple) {
  pages::Run first{console, couple.first};
  Ask(console, 15, kFirstPersonPrompt, Field::kFirstPerson, [&] {
    ReadName(first);
    // Past the first name's line end, so that the second is read from a line of its own.
    console.ReadInputChar();
    console.ReadInputChar();
  });
  pages::Run second{console, couple.second};
  Ask(console, 19, kSecondPersonPrompt, Field::kSecondPerson, [&] { ReadName(second); });
}

}  // namespace flow
