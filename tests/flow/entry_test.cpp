/*
 * Types lines at the name and date entry through a scripted keyboard, then checks what lands in
 * the person record and on the screen. A test queues its keys first, builds the console over them,
 * resets the record and runs flow::AskNameAndDate on a Run that joins console and record. Enter
 * packs those steps for the tests that look only at the record; the others keep the console or the
 * keyboard at hand.
 */
#include "flow/entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden_screen.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::RowText;
using testing_support::ScriptedKeyboard;

// A row of the entry: its prompt from column 6, then what was typed.
std::string Prompted(const cp437::Text& prompt, const std::string& typed) {
  return "     " + std::string(prompt.utf8()) + typed;
}

// Positions count from 1 and both ends are included, so 1 to 50 gives fifty characters. They are
// code page bytes, not UTF-8.
std::string Bytes(const auto& field, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += static_cast<char>(field[i]);
  return s;
}

struct Entered {
  numerology::PersonRecord person;
  std::size_t keys_left;
};

// Plays the entry with the given lines typed, each followed by Enter.
Entered Enter(std::initializer_list<std::string_view> lines) {
  ScriptedKeyboard keys;
  for (auto line : lines) keys.Type(line).Enter();
  console::Console con(keys);
  Entered out{};
  numerology::ResetPerson(out.person);
  pages::Run run{con, out.person};
  flow::AskNameAndDate(run);
  out.keys_left = keys.keys_left();
  return out;
}

TEST(Entry, NameAndTenCharacterDateStoredWhereTheNumbersReadThem) {
  const auto e = Enter({"JUAN PEREZ LUZ", "25/12/1960"});
  EXPECT_EQ(e.person.NameLength, 14);
  EXPECT_EQ(Bytes(e.person.Name, 1, 50), "JUAN PEREZ LUZ" + std::string(36, ' '));
  EXPECT_EQ(Bytes(e.person.BirthDate, 1, 15), "\r\n25/12/1960   ");
}

// The date takes ten characters after the leading CR LF, and an Enter counts as two of them, so a
// short line makes the entry read on into the next. 1/1/60 gives six, its line end two, and XY the
// last two, with Z dropped. Five empty lines are five pairs, ten again.
TEST(Entry, DateLinesOfEveryLength) {
  struct Case {
    std::initializer_list<std::string_view> date_lines;
    std::string birth_date;  // positions 1 to 15
  };
  const Case cases[] = {
      {{"1/1/1960"}, "\r\n1/1/1960\r\n   "},
      {{"01/1/1960"}, "\r\n01/1/1960\r   "},
      {{"1/1/60", ""}, "\r\n1/1/60\r\n\r\n   "},
      {{"1/1/60", "XYZ"}, "\r\n1/1/60\r\nXY   "},
      {{"25/12/1960 y algo mas"}, "\r\n25/12/1960   "},
      {{"", "", "", "", ""}, "\r\n\r\n\r\n\r\n\r\n\r\n   "},
  };
  for (const Case& c : cases) {
    ScriptedKeyboard keys;
    keys.Enter();
    for (auto line : c.date_lines) keys.Type(line).Enter();
    console::Console con(keys);
    numerology::PersonRecord person;
    numerology::ResetPerson(person);
    pages::Run run{con, person};
    flow::AskNameAndDate(run);
    EXPECT_EQ(Bytes(person.BirthDate, 1, 15), c.birth_date) << *c.date_lines.begin();
    // No key is left even after a line that is too long: what follows the tenth character is used
    // up with its line.
    EXPECT_EQ(keys.keys_left(), 0u) << *c.date_lines.begin();
  }
}

TEST(Entry, EmptyNameIsLengthZero) {
  const auto e = Enter({"", "25/12/1960"});
  EXPECT_EQ(e.person.NameLength, 0);
  EXPECT_EQ(Bytes(e.person.Name, 1, 50), std::string(50, ' '));
  EXPECT_EQ(Bytes(e.person.BirthDate, 3, 12), "25/12/1960");
}

TEST(Entry, NameStoredExactlyAsTyped) {
  // Each accented letter is one code page byte, so the length is 13 with the blanks at both ends
  // counted.
  const auto e = Enter({"  josé Núñez ", "25/12/1960"});
  EXPECT_EQ(e.person.NameLength, 13);
  EXPECT_EQ(Bytes(e.person.Name, 1, 13), "  jos\202 N\243\244ez ");
}

TEST(Entry, NameKeepsFirstFiftyOfALongLine) {
  std::string long_name;
  for (int i = 0; i < 120; ++i) long_name += static_cast<char>('A' + i % 26);
  const auto e = Enter({long_name, "25/12/1960"});
  EXPECT_EQ(e.person.NameLength, 50);
  EXPECT_EQ(Bytes(e.person.Name, 1, 50), long_name.substr(0, 50));
  EXPECT_EQ(Bytes(e.person.BirthDate, 3, 12), "25/12/1960");
}

TEST(Entry, PromptsAndEchoAtTheirPlaces) {
  ScriptedKeyboard keys;
  keys.Type("JUAN PEREZ").Enter().Type("25/12/1960").Enter();
  console::Console con(keys);
  numerology::PersonRecord person;
  numerology::ResetPerson(person);
  pages::Run run{con, person};
  flow::AskNameAndDate(run);
  EXPECT_EQ(RowText(con.screen(), 15), Prompted(flow::kNamePrompt, "JUAN PEREZ"));
  EXPECT_EQ(RowText(con.screen(), 19), Prompted(flow::kDatePrompt, "25/12/1960"));
  EXPECT_EQ(con.screen().cursor_column(), 1);
  EXPECT_EQ(con.screen().cursor_row(), 20);
}

// The prompt leaves 54 columns on row 15, so sixty letters split into 54 and 6.
TEST(Entry, LongNameWrapsOntoTheNextRowAndTheDatePromptStaysPut) {
  ScriptedKeyboard keys;
  keys.Type(std::string(60, 'A')).Enter().Type("25/12/1960").Enter();
  console::Console con(keys);
  numerology::PersonRecord person;
  numerology::ResetPerson(person);
  pages::Run run{con, person};
  flow::AskNameAndDate(run);
  EXPECT_EQ(RowText(con.screen(), 15), Prompted(flow::kNamePrompt, std::string(54, 'A')));
  EXPECT_EQ(RowText(con.screen(), 16), std::string(6, 'A'));
  EXPECT_EQ(RowText(con.screen(), 19), Prompted(flow::kDatePrompt, "25/12/1960"));
}

}  // namespace
