// A console over a scripted keyboard, a fresh person record and the run that joins them, with
// the screen cleared in the report colours: where a single page is drawn in a test.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/code_page.h"
#include "console/console.h"
#include "numerology/person_record.h"
#include "pages/run.h"
#include "support/scripted_keyboard.h"

namespace testing_support {

inline constexpr console::Colour kReportColour = console::MakeColour(14, 1);

struct PageStage {
  ScriptedKeyboard keys;
  console::Console console{keys};
  numerology::PersonRecord person{};
  pages::Run run{console, person};

  PageStage() {
    numerology::ResetPerson(person);
    keys.RecordScreens();
    console.SetTextColour(14);
    console.SetBackground(1);
    console.ClearScreen();
  }
  const console::Screen& screen() const { return console.screen(); }

  // Stores an ASCII name and date where the entry would have put them: a date shorter than
  // ten characters is followed by its line end.
  void Enter(std::string_view name, std::string_view date) {
    for (std::size_t i = 0; i < name.size(); ++i) person.Name[static_cast<int>(i) + 1] = name[i];
    person.NameLength = static_cast<std::int16_t>(name.size());
    const std::string line = "\r\n" + std::string(date) + "\r\n";
    for (int position = 1; position <= 12 && position <= static_cast<int>(line.size()); ++position)
      person.BirthDate[position] = line[position - 1];
  }
  // DigitCount 1 to 9.
  void Counts(const std::array<std::int16_t, 9>& counts) {
    for (int k = 1; k <= 9; ++k) person.DigitCount[k] = counts[k - 1];
  }
};

// A row of a framed page as it reads once the frame is drawn over it: `written` is the text
// the page wrote from column 1, whose first column the frame's left side covers.
inline std::string FramedRow(std::string_view written) {
  const std::string_view shown = written.empty() ? written : written.substr(1);
  std::string row = "║" + std::string(shown);
  for (int columns = 1 + cp437::Columns(shown); columns < 78; ++columns) row += ' ';
  return row + "║";
}

}  // namespace testing_support
