/*
 * Plays whole runs of flow::RunAnalysis from a script of keys and checks the screens that were up
 * when the keys were asked for. Cases pairs the keys with the captions they should meet, Play runs
 * one case and sorts the recorded screens into title, entry and pages, and the first test compares
 * the two. A page is known by its caption alone, so the expected strings repeat the pages' wording
 * to the letter. The later tests look at the title's colours and at the record a caller passes in.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/failure.h"
#include "flow/driver.h"
#include "flow/entry.h"
#include "pages/analysis_pages.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "support/golden_screen.h"
#include "support/page_stage.h"
#include "support/scripted_keyboard.h"

namespace {

using console::kCtrlC;
using console::Key;
using testing_support::FramedRow;
using testing_support::RowText;
using testing_support::ScriptedKeyboard;

// A row with the frame, the box sides and the blanks around its text taken off. The bytes of
// ║ and the blank are trimmed one by one, which is safe beside the rows' ASCII ends.
std::string Inner(const console::Screen& screen, int row) {
  const std::string text = RowText(screen, row);
  const char* const edges = "\xE2\x95\x91 ";
  const std::size_t first = text.find_first_not_of(edges);
  // A row of nothing but sides and blanks ends here; substr would throw on npos. The Saturn page
  // of a name without counted letters gets its empty second half this way.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(edges) - first + 1);
}

// What tells one report page from another: its heading and its row 7.
std::string Caption(const console::Screen& screen) { return Inner(screen, 3) + " / " + Inner(screen, 7); }

std::vector<Key> Repeat(int times, Key key = Key::Char(' ')) {
  std::vector<Key> keys(times, key);
  return keys;
}
// The left side is taken by value, so a chain of sums extends a copy.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The caption's start: the heading, as the page has it.
std::string Headed(const cp437::Text& heading) { return std::string(heading.utf8()) + " / "; }

// The five analysis pages' captions, with their numbers in the order of the run.
std::vector<std::string> Analysis(const std::array<int, 5>& numbers) {
  // The numbers must stand in the order of pages::AnalysisPages(), since heading and number are
  // paired by index.
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    captions.push_back(Headed(pages::AnalysisPages()[i].heading) + "NUMERO = " + std::to_string(numbers[i]));
  return captions;
}
std::string Present(int k, int count) {
  return Headed(pages::kPresentHeading) + "El número " + std::to_string(k) + " aparece " +
         std::to_string(count) + " veces, lo cual, en su proporción, indica:";
}
const std::string kMissingList =
    Headed(pages::kAbsentHeading) + "Los números que no posee son los siguientes: ";
// The wording has "numero" without the accent where Present has "número"; the comparison is exact,
// so each must stay as its page shows it.
std::string Absent(int k) {
  return Headed(pages::kAbsentHeading) + "El numero " + std::to_string(k) +
         " no aparece, lo cual si apareciera, habría indicado:";
}
const std::string kNoFailures = Headed(pages::kFailuresHeading) +
                                "La aparición del numero 4 en ninguna ocasión, indica que no ha habido,";
// Only the ends of the row are trimmed, so the sides between the square's cells stay in the
// caption.
const std::string kSaturnJuan = Headed(pages::kSaturnHeading) + "1 ║   ║ 3";
const std::string kSaturnEmpty = Headed(pages::kSaturnHeading);

const std::vector<std::string> kJuanAnalysis = Analysis({8, 8, 7, 3, 5});
// One page for each digit the name contains, with its count. These six after the five analysis
// pages make the eleven screens that the cases for this name pass before the list of missing
// numbers.
const std::vector<std::string> kJuanPresent = {Present(1, 2), Present(3, 1), Present(5, 3),
                                               Present(7, 1), Present(8, 1), Present(9, 1)};
const std::vector<std::string> kNoLetterAnalysis = Analysis({0, 8, 8, 0, 0});

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One run's script and what it should show. Each page key answers one wait, so page_keys and
// captions must have the same length: the first case has 11 + 1 + 5 = 17 keys for 5 + 6 + 6
// captions. The closing screen waits for no key and has no caption.
struct Case {
  std::string_view label;
  Key title_key;
  std::string_view name, date;
  std::vector<Key> page_keys;
  std::vector<std::string> captions;  // of the screens the page keys were pressed at
};

std::vector<Case> Cases() {
  const std::vector<std::string> nine_absent = {Absent(1), Absent(2), Absent(3), Absent(4), Absent(5),
                                                Absent(6), Absent(7), Absent(8), Absent(9)};
  // A key without a character is read as 0 and then its scan code, so one press can serve two
  // reads. Delete's code 83 is also the letter S: the 0 leaves the last present page and the S
  // answers the question before the list ever waits, so that caption is absent. Up on the failures
  // page passes the Saturn square likewise, with 72 as the second read.
  return {
      {"S opens the three missing pages", Key::Char(' '), "JUAN PEREZ", "25/12/1960",
       Repeat(11) + Repeat(1, Key::Char('S')) + Repeat(5),
       kJuanAnalysis + kJuanPresent +
           std::vector<std::string>{kMissingList + "2 4 6", Absent(2), Absent(4), Absent(6), kNoFailures,
                                    kSaturnJuan}},
      {"lower-case s opens none", Key::Char(' '), "JUAN PEREZ", "25/12/1960",
       Repeat(11) + Repeat(1, Key::Char('s')) + Repeat(2),
       kJuanAnalysis + kJuanPresent +
           std::vector<std::string>{kMissingList + "2 4 6", kNoFailures, kSaturnJuan}},
      {"Delete on the last present page answers the question", Key::Char(' '), "JUAN PEREZ", "25/12/1960",
       Repeat(10) + Repeat(1, Key::Scan(83)) + Repeat(5),
       kJuanAnalysis + kJuanPresent +
           std::vector<std::string>{Absent(2), Absent(4), Absent(6), kNoFailures, kSaturnJuan}},
      {"a function key at the title and Ctrl-C at a page", Key::Scan(59), "JUAN PEREZ", "25/12/1960",
       Repeat(1) + Repeat(1, Key::Char(kCtrlC)) + Repeat(9) + Repeat(1, Key::Char('N')) + Repeat(2),
       kJuanAnalysis + kJuanPresent +
           std::vector<std::string>{kMissingList + "2 4 6", kNoFailures, kSaturnJuan}},
      {"Up on the failures page passes the Saturn square at once", Key::Char(' '), "JUAN PEREZ", "25/12/1960",
       Repeat(11) + Repeat(1, Key::Char('s')) + Repeat(1, Key::Scan(72)),
       kJuanAnalysis + kJuanPresent + std::vector<std::string>{kMissingList + "2 4 6", kNoFailures}},
      {"no letter of the table", Key::Char(' '), "juan perez", "25/12/1960",
       Repeat(5) + Repeat(1, Key::Char('S')) + Repeat(11),
       kNoLetterAnalysis + std::vector<std::string>{kMissingList + "1 2 3 4 5 6 7 8 9"} + nine_absent +
           std::vector<std::string>{kNoFailures, kSaturnEmpty}},
      {"an empty name", Key::Char(' '), "", "25/12/1960", Repeat(5) + Repeat(1, Key::Char('n')) + Repeat(2),
       kNoLetterAnalysis +
           std::vector<std::string>{kMissingList + "1 2 3 4 5 6 7 8 9", kNoFailures, kSaturnEmpty}},
  };
}

// What a whole run showed, read back from the keyboard's record and the last screen.
struct Played {
  int status = -1;
  std::size_t keys_left = 0;
  bool title_shown = false;
  std::string name_row;               // row 15 when the date's Enter was pressed
  std::vector<std::string> captions;  // of the screens after the entry, at their key waits
  console::Screen closing;
};

// Queues the whole script before the run starts, then reads the result from the recorded screens.
// Screen 0 is the title, the entry's screens follow, and the rest are pages.
Played Play(const Case& c) {
  ScriptedKeyboard keys;
  keys.RecordScreens();
  keys.Press(c.title_key).Type(c.name).Enter().Type(c.date).Enter();
  for (const Key& key : c.page_keys) keys.Press(key);
  console::Console console(keys);
  Played played;
  played.status = flow::RunAnalysis(console);
  played.keys_left = keys.keys_left();
  played.closing = console.screen();

  const auto& waits = keys.screens_at_waits();
  // One wait for each character and each Enter. JUAN PEREZ with a ten-character date makes 10 + 1
  // + 10 + 1 = 22, so screen 22 is the one at the date's Enter and the pages begin at 23. Sizes
  // are in bytes, which equals keys only while names and dates are ASCII.
  const std::size_t entry_waits = c.name.size() + 1 + c.date.size() + 1;
  // A run that stopped early keeps the defaults, so the test reports a mismatch instead of
  // indexing past the record.
  if (waits.size() <= entry_waits) return played;
  played.title_shown = RowText(waits[0], 8).find("V I D O R A Z O") != std::string::npos;
  played.name_row = RowText(waits[entry_waits], 15);
  for (std::size_t i = 1 + entry_waits; i < waits.size(); ++i) played.captions.push_back(Caption(waits[i]));
  return played;
}

TEST(RunAnalysis, EveryScreenInOrderAndEveryKeyUsedTwiceOver) {
  // The second round shows that nothing of a run outlives it.
  for (int round = 1; round <= 2; ++round) {
    for (const Case& c : Cases()) {
      const std::string where = std::string(c.label) + ", round " + std::to_string(round);
      const Played played = Play(c);
      EXPECT_EQ(played.status, 0) << where;
      EXPECT_EQ(played.keys_left, 0u) << where;
      EXPECT_TRUE(played.title_shown) << where;
      EXPECT_EQ(played.name_row,
                FramedRow("     " + std::string(flow::kNamePrompt.utf8()) + std::string(c.name)))
          << where;
      // Comparing the whole lists also catches a page too many, too few or out of order.
      EXPECT_EQ(played.captions, c.captions) << where;
      // The closing screen, in light grey on black, with the cursor below its box.
      EXPECT_EQ(RowText(played.closing, 1).substr(0, 3), "╔") << where;
      EXPECT_EQ(RowText(played.closing, 12), "") << where;
      EXPECT_EQ(played.closing.cursor_column(), 1) << where;
      EXPECT_EQ(played.closing.cursor_row(), 13) << where;
      EXPECT_TRUE(testing_support::AllCellsColoured(played.closing, console::MakeColour(7, 0))) << where;
    }
  }
}

TEST(RunAnalysis, TheTitleScreenIsBlueToTheCornersWhateverTheStartingColours) {
  ScriptedKeyboard keys;
  keys.RecordScreens();
  keys.Type(" ");
  console::Console console(keys);
  // Start from colours other than the title's, so that any cell the title leaves unpainted shows
  // up in the check below.
  console.SetTextColour(7);
  console.SetBackground(0);
  console.ClearScreen();
  EXPECT_THROW(flow::RunAnalysis(console), console::ConsoleFailure);  // the script ends at the entry
  ASSERT_GE(keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(testing_support::AllCellsColoured(keys.screens_at_waits()[0], console::MakeColour(14, 1)));
}

}  // namespace

TEST(RunAnalysis, LeavesWhatItEnteredAndWorkedOutInTheCallersRecord) {
  struct Expected {
    const char* name;
    const char* date;
    // The values hang together. JUAN PEREZ has digits adding up to 2 + 3 + 15 + 7 + 8 + 9 = 44,
    // giving 8; the date's add up to 26, giving 8; and 8 + 8 = 16 gives 7. For ANA 7 + 4 = 11
    // stays 11.
    std::array<int, 5> numbers;       // temperament, destiny, final, outer, inner
    std::array<int, 10> digit_count;  // indexed 1 to 9
  };
  // Two runs on one record: the second starts from nothing the first left.
  const std::vector<Expected> runs = {
      {"JUAN PEREZ", "25/12/1960", {8, 8, 7, 3, 5}, {0, 2, 0, 1, 0, 3, 0, 1, 1, 1}},
      {"ANA", "01/01/2000", {7, 4, 11, 5, 2}, {0, 2, 0, 0, 0, 1, 0, 0, 0, 0}},
  };
  // Declared outside the loop on purpose: a count left from JUAN PEREZ, such as its single 3,
  // would show in ANA's expected zeros.
  numerology::PersonRecord person{};
  for (const Expected& want : runs) {
    ScriptedKeyboard keys;
    // More N's than either run needs, 14 for the longer one. They turn pages and decline the
    // missing numbers, and the surplus stays unread.
    keys.Type(" ").Type(want.name).Enter().Type(want.date).Enter().Type("NNNNNNNNNNNNNNNNNNNN");
    console::Console console(keys);
    ASSERT_EQ(flow::RunAnalysis(console, person), 0) << want.name;
    const std::string name(want.name);
    EXPECT_EQ(person.NameLength, static_cast<int>(name.size())) << want.name;
    EXPECT_EQ(std::string(person.Name.chars.begin(), person.Name.chars.begin() + person.NameLength), name);
    // The first two characters are the CR LF ahead of the date.
    EXPECT_EQ(std::string(person.BirthDate.chars.begin() + 2, person.BirthDate.chars.begin() + 12),
              want.date);
    EXPECT_EQ(
        (std::array<int, 5>{person.Temperament, person.Destiny, person.Final, person.Outer, person.Inner}),
        want.numbers)
        << want.name;
    EXPECT_EQ(std::vector<int>(person.DigitCount.begin() + 1, person.DigitCount.end()),
              std::vector<int>(want.digit_count.begin() + 1, want.digit_count.end()))
        << want.name;
  }
}
