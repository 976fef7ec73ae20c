#include <gtest/gtest.h>

#include <string>

#include "flow/driver.h"
#include "flow/entry.h"
#include "pages/couple_page.h"
#include "support/golden_screen.h"
#include "support/page_stage.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::FramedRow;
using testing_support::RowText;
using testing_support::ScriptedKeyboard;

std::string Stored(const numerology::PersonRecord& person) {
  return {person.Name.chars.begin(), person.Name.chars.begin() + person.NameLength};
}

// The title, the two names over the introduction with the entry's editing, the couple's page,
// the closing screen; the names stay in the caller's records with their tallies.
TEST(RunCouple, TitleTwoNamesThePageAndTheClosing) {
  const std::string long_name(60, 'I');
  struct Case {
    std::string typed_first;    // typed as is
    std::string first, second;  // stored
  };
  const Case cases[] = {
      {"JUAN PEREZ", "JUAN PEREZ", "TOMAS DOMINGO"},
      // The first line's characters past the 50 the record keeps never reach the second name.
      {long_name, long_name.substr(0, 50), "TOMAS DOMINGO"},
  };
  numerology::Couple couple{};
  for (const Case& c : cases) {
    ScriptedKeyboard keys;
    keys.RecordScreens();
    // Backspace and Esc edit the second name as they edit the single entry's.
    keys.Type(" ").Type(c.typed_first).Enter().Type("XX").Press(console::Key::Char(console::kEscape));
    keys.Type("TOMAZ").Press(console::Key::Char(console::kBackspace)).Type("S DOMINGO").Enter().Scan(59);
    console::Console console(keys);
    ASSERT_EQ(flow::RunCouple(console, couple), 0) << c.first;
    EXPECT_EQ(keys.keys_left(), 0u);
    EXPECT_EQ(Stored(couple.first), c.first);
    EXPECT_EQ(Stored(couple.second), c.second);
    EXPECT_EQ(couple.second.DigitCount, (numerology::DigitCounts{0, 2, 1, 0, 3, 1, 3, 1, 0, 1}));

    const auto& waits = keys.screens_at_waits();
    ASSERT_GE(waits.size(), 3u);
    EXPECT_NE(RowText(waits[0], 8).find("V I D O R A Z O"), std::string::npos);
    // At the second name's Enter: both names over the introduction screen, which stays.
    const console::Screen& entry = waits[waits.size() - 2];
    EXPECT_NE(RowText(entry, 5).find("V I D O R A Z O"), std::string::npos);
    const std::string first_prompt(flow::kFirstPersonPrompt.utf8());
    const std::string second_prompt(flow::kSecondPersonPrompt.utf8());
    EXPECT_EQ(RowText(entry, 15).rfind("║    " + first_prompt + c.first.substr(0, 5), 0), 0u);
    EXPECT_EQ(RowText(entry, 19), FramedRow("     " + second_prompt + "TOMAS DOMINGO"));
    EXPECT_EQ(RowText(waits.back(), 3).find("║ ║  " + std::string(pages::kCoupleHeading.utf8()) + "  ║"), 0u);
    EXPECT_TRUE(testing_support::AllCellsColoured(console.screen(), console::MakeColour(7, 0)));
    EXPECT_EQ(RowText(console.screen(), 1).substr(0, 3), "╔");
    EXPECT_EQ(console.screen().cursor_row(), 13);
  }
}

}  // namespace
