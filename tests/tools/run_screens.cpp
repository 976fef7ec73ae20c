// Plays one scripted run in the console model and writes what it showed, screen by screen,
// for the end-to-end tests to compare a real terminal with.
//
//   run_screens [--cursors FILE] DIR [NAME [DATE [ANSWER]]]   (defaults: JUAN PEREZ, 25/12/1960, S)
//
// DIR/01.txt, 02.txt, ... hold 25 UTF-8 lines each, trailing blanks trimmed: the title screen
// at its key wait; the introduction screen when the name is about to be typed, and again when
// the date is (a date shorter than eight characters is followed by the empty lines the entry
// then asks for); every page at its key wait (ANSWER, one character, is the key at the
// missing-numbers page, a blank every other key); last, the closing screen as the run left it.
// FILE, when asked for, has a line for each of them: where the cursor is, as COLUMN,ROW from 1,1.
//
//   run_screens [--cursors FILE] DIR --pareja NAME1 NAME2
//
// The couple's run instead: the title screen, the introduction when each name is about to be
// typed, the couple's page at its key wait (a blank), and the closing screen.
//
//   run_screens --texts
//
// Writes to standard output one JSON object of the headings and prompts as the program has
// them, for tests to name them by: "headings" by the reading's JSON keys (temperamento ...
// saturno, and pareja), "prompts" (nombre, fecha, primera, segunda), "pareja" (the couple's
// label) and "frase" (the couple's sentence).
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/code_page.h"
#include "console/console.h"
#include "flow/driver.h"
#include "flow/entry.h"
#include "numerology/name_tallies.h"
#include "numerology/person_record.h"
#include "pages/analysis_pages.h"
#include "pages/couple_page.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "support/golden_screen.h"
#include "support/scripted_keyboard.h"

namespace {

constexpr int kPageKey = ' ';

// Number of code page characters the line editor makes of a UTF-8 text.
std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < utf8.size(); ++n)
    if (!cp437::DecodeUtf8(utf8, at)) throw std::invalid_argument("the arguments must be UTF-8");
  return n;
}

// DigitCount of the name as the entry would store it (its first 50 characters).
std::array<std::int16_t, 10> CountsOf(const std::string& name) {
  numerology::PersonRecord person{};
  numerology::ResetPerson(person);
  std::int16_t length = 0;
  for (std::size_t at = 0; at < name.size() && length < 50;) {
    const auto byte = cp437::ByteFor(*cp437::DecodeUtf8(name, at));
    person.Name[++length] = byte ? *byte : ' ';
  }
  person.NameLength = length;
  numerology::NameNumber(person);
  return person.DigitCount;
}

void WriteScreen(const console::Screen& screen, const std::filesystem::path& file) {
  std::ofstream out(file);
  for (int row = 1; row <= console::Screen::kRows; ++row)
    out << testing_support::RowText(screen, row) << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// "--cursors FILE" before the other arguments: FILE, the arguments then left as if it were not
// there; "" without it.
std::string TakeCursorsOption(int& argc, char**& argv) {
  if (argc <= 2 || std::string(argv[1]) != "--cursors") return "";
  std::string file = argv[2];
  argv[2] = argv[0];
  argc -= 2;
  argv += 2;
  return file;
}

void WriteCursors(const std::vector<const console::Screen*>& shown, const std::string& file) {
  std::ofstream cursors(file);
  for (const console::Screen* screen : shown)
    cursors << screen->cursor_column() << ',' << screen->cursor_row() << '\n';
  if (!cursors.flush()) throw std::runtime_error("cannot write " + file);
}

void WriteAll(const std::vector<const console::Screen*>& shown, const std::filesystem::path& dir,
              const std::string& cursors_file) {
  std::filesystem::create_directories(dir);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    WriteScreen(*shown[i], dir / ((number.size() < 2 ? "0" : "") + number + ".txt"));
  }
  if (!cursors_file.empty()) WriteCursors(shown, cursors_file);
}

// `text` as a JSON string; the program's texts hold no control character.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Object(const std::vector<std::pair<std::string_view, std::string>>& members) {
  std::string out = "{";
  for (const auto& [key, value] : members) out += (out.size() > 1 ? ", " : "") + Quoted(key) + ": " + value;
  return out + "}";
}

int WriteTexts() {
  std::vector<std::pair<std::string_view, std::string>> headings;
  for (const pages::AnalysisPage& page : pages::AnalysisPages())
    headings.emplace_back(page.key, Quoted(page.heading.utf8()));
  headings.insert(headings.end(), {{"presentes", Quoted(pages::kPresentHeading.utf8())},
                                   {"ausentes", Quoted(pages::kAbsentHeading.utf8())},
                                   {"fracasos", Quoted(pages::kFailuresHeading.utf8())},
                                   {"saturno", Quoted(pages::kSaturnHeading.utf8())},
                                   {"pareja", Quoted(pages::kCoupleHeading.utf8())}});
  const std::string prompts = Object({{"nombre", Quoted(flow::kNamePrompt.utf8())},
                                      {"fecha", Quoted(flow::kDatePrompt.utf8())},
                                      {"primera", Quoted(flow::kFirstPersonPrompt.utf8())},
                                      {"segunda", Quoted(flow::kSecondPersonPrompt.utf8())}});
  const std::string texts = Object({{"headings", Object(headings)},
                                    {"prompts", prompts},
                                    {"pareja", Quoted(pages::kCoupleLabel.utf8())},
                                    {"frase", Quoted(pages::kCoupleSentence.utf8())}});
  std::printf("%s\n", texts.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int PlayCouple(const std::filesystem::path& dir, const std::string& first, const std::string& second,
               const std::string& cursors_file) {
  testing_support::ScriptedKeyboard keys;
  keys.RecordScreens();
  keys.Press(console::Key::Char(kPageKey));
  keys.Type(first).Enter().Type(second).Enter();
  keys.Press(console::Key::Char(kPageKey));
  console::Console console(keys);
  const int status = flow::RunCouple(console);

  const std::size_t second_wait = 1 + Characters(first) + 1;
  const auto& waits = keys.screens_at_waits();
  WriteAll({&waits.front(), &waits[1], &waits[second_wait], &waits.back(), &console.screen()}, dir,
           cursors_file);
  return status;
}

int PlayAndWrite(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--texts") return WriteTexts();
  const std::string cursors_file = TakeCursorsOption(argc, argv);
  if (argc == 5 && std::string(argv[2]) == "--pareja")
    return PlayCouple(argv[1], argv[3], argv[4], cursors_file);
  if (argc < 2 || argc > 5) {
    std::fprintf(stderr, "usage: %s [--cursors FILE] DIR [NAME [DATE [ANSWER]]]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::string name = argc > 2 ? argv[2] : "JUAN PEREZ";
  const std::string date = argc > 3 ? argv[3] : "25/12/1960";
  const std::string answer = argc > 4 ? argv[4] : "S";
  if (Characters(answer) != 1) {
    std::fprintf(stderr, "the answer must be one character\n");
    return 2;
  }

  const auto counts = CountsOf(name);
  int present = 0;
  for (int k = 1; k <= 9; ++k) present += counts[k] != 0;
  const int missing_pages = answer == "S" && present < 9 ? 9 - present : 0;

  testing_support::ScriptedKeyboard keys;
  keys.RecordScreens();
  keys.Press(console::Key::Char(kPageKey));
  keys.Type(name).Enter().Type(date).Enter();
  // A date line shorter than eight characters leaves the entry asking for more: empty lines.
  const int date_chars = static_cast<int>(Characters(date));
  const int extra_lines = date_chars < 8 ? (8 - date_chars + 1) / 2 : 0;
  for (int i = 0; i < extra_lines; ++i) keys.Enter();
  for (int i = 0; i < 5 + present; ++i) keys.Press(console::Key::Char(kPageKey));
  keys.Type(answer);
  for (int i = 0; i < missing_pages + 2; ++i) keys.Press(console::Key::Char(kPageKey));

  console::Console console(keys);
  const int status = flow::RunAnalysis(console);

  // Waits 0 (title) and the first key of each typed line, then every wait after the entry.
  const std::size_t name_wait = 1;
  const std::size_t date_wait = name_wait + Characters(name) + 1;
  const std::size_t pages_from = date_wait + Characters(date) + 1 + extra_lines;
  const auto& waits = keys.screens_at_waits();
  std::vector<const console::Screen*> shown = {waits.data(), &waits[name_wait], &waits[date_wait]};
  for (std::size_t i = pages_from; i < waits.size(); ++i) shown.push_back(&waits[i]);
  shown.push_back(&console.screen());

  WriteAll(shown, dir, cursors_file);
  if (keys.keys_left() != 0) {
    std::fprintf(stderr, "the run left %zu keys unread\n", keys.keys_left());
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return PlayAndWrite(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "run_screens: %s\n", error.what());
    return 1;
  }
}
