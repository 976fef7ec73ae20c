#include "flow/entry.h"

#include <cstdint>

namespace flow {
namespace {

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

}  // namespace

void AskNameAndDate(pages::Run& run) {
  run.console.MoveCursor(6, 15);
  run.console.WriteText(kNamePrompt);
  ReadName(run);
  run.console.MoveCursor(6, 19);
  run.console.WriteText(kDatePrompt);
  ReadBirthDate(run);
}

void AskTwoNames(console::Console& console, pages::Couple& couple) {
  pages::Run first{console, couple.first};
  console.MoveCursor(6, 15);
  console.WriteText(kFirstPersonPrompt);
  ReadName(first);
  // Past the first name's line end, so that the second is read from a line of its own.
  console.ReadInputChar();
  console.ReadInputChar();
  pages::Run second{console, couple.second};
  console.MoveCursor(6, 19);
  console.WriteText(kSecondPersonPrompt);
  ReadName(second);
}

}  // namespace flow
