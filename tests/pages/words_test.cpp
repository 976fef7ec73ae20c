// What the pages tell of each screen as they write it: its words, block by block, and what the
// run then waits for.
#include "console/words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/failure.h"
#include "console/word_wrap.h"
#include "flow/driver.h"
#include "flow/entry.h"
#include "pages/analysis_pages.h"
#include "pages/couple_page.h"
#include "pages/saturn_page.h"
#include "pages/statements.h"
#include "support/scripted_keyboard.h"

namespace console {

// A block as a test's failure prints it: H, P or T, then its words.
void PrintTo(const WordBlock& block, std::ostream* out) {
  if (block.kind == WordBlock::Kind::kTable) {
    *out << "T" << block.columns << "[";
    for (const std::string& cell : block.cells) *out << "'" << cell << "' ";
    *out << "]";
  } else {
    *out << (block.kind == WordBlock::Kind::kHeading ? "H:" : "P:") << block.text;
  }
}

}  // namespace console

namespace {

using console::Wait;
using console::WordBlock;
using console::Words;
using Kind = WordBlock::Kind;

WordBlock H(std::string text) { return {Kind::kHeading, std::move(text), 0, {}}; }
WordBlock P(std::string text) { return {Kind::kParagraph, std::move(text), 0, {}}; }
WordBlock T(std::vector<std::string> cells) { return {Kind::kTable, "", 3, std::move(cells)}; }

// A prompt as a block says it before anything is typed: without its trailing blank.
std::string Bare(const cp437::Text& prompt) {
  const std::string_view text = prompt.utf8();
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}
// Where a prompt written from column 6 leaves its line's echo.
int EchoAt(const cp437::Text& prompt) { return 6 + prompt.columns(); }

// What the console tells at each wait of a scripted run, and at its last frame.
struct Told {
  std::vector<WordBlock> words;
  Wait wait;
  int screen;
};

class TellingKeyboard : public testing_support::ScriptedKeyboard {
 public:
  console::Console console{*this};
  std::vector<Told> told;

  console::Key WaitKey(const console::Screen& screen) override {
    Keep();
    return ScriptedKeyboard::WaitKey(screen);
  }
  void Show(const console::Screen& /*screen*/) override { Keep(); }

 private:
  void Keep() {
    // A block opened past the words' room would lose its words.
    EXPECT_LT(console.words().opened().size(), static_cast<std::size_t>(Words::kMaxBlocks));
    told.push_back({console.words().blocks(), console.wait(), console.words().screen()});
  }
};

std::string SaturnText() {
  std::string lines;
  for (const cp437::Text& line : pages::SaturnParagraph()) lines += std::string(line.utf8()) + "\n";
  return console::Unwrapped(lines);
}

TEST(Words, TheTitleScreensColumnsAreBlocksOfTheirOwnAndItsDiamondIsLeftOut) {
  TellingKeyboard keys;
  keys.Type(" ");
  EXPECT_THROW(flow::RunAnalysis(keys.console), console::ConsoleFailure);
  ASSERT_GE(keys.told.size(), 1u);
  const std::vector<WordBlock> title = {
      P("Z I V I R U D O"),
      H("V I D O R A Z O"),
      P("Este programa calcula la numerología completa de una persona partiendo de su nombre y fecha de "
        "nacimiento."),
      P("Para un buen funcionamiento del programa, hay que utilizar solo mayúsculas, y no utilizar eñes."),
      P("La distribución de este programa es gratuita."),
      P("Versión 1.0"),
      P("Autor: Equipo Vidorazo, 2026."),
  };
  EXPECT_EQ(keys.told[0].words, title);
  EXPECT_EQ(keys.told[0].wait, Wait::Of(Wait::Kind::kKey));
}

// JUAN PEREZ, 25/12/1960: his destiny's number repeats his temperament's, and his page still
// says it; the question waits for an answer and only there; the Saturn square is a table with
// its empty cells; the closing notice is the end.
TEST(Words, EveryScreenOfARunSaysItsWordsAndWhatItWaitsFor) {
  TellingKeyboard keys;
  keys.Type(" ").Type("JUAN PEREZ").Enter().Type("25/12/1960").Enter();
  for (int page = 0; page < 20; ++page) keys.Type("S");
  EXPECT_EQ(flow::RunAnalysis(keys.console), 0);
  const std::vector<Told>& told = keys.told;
  ASSERT_GE(told.size(), 25u);

  // At the name's first key and its last (Enter), then at the date's first key.
  const Told& name = told[1];
  EXPECT_EQ(name.wait, (Wait{Wait::Kind::kLine, Wait::Field::kName, flow::kNamePrompt.utf8(),
                             EchoAt(flow::kNamePrompt), 15}));
  EXPECT_EQ(name.words, (std::vector<WordBlock>{H("V I D O R A Z O"), P("Autor: Equipo Vidorazo, 2026."),
                                                P(Bare(flow::kNamePrompt))}));
  EXPECT_EQ(told[11].words, name.words) << "what is typed is told once its line is done";
  const Told& date = told[12];
  EXPECT_EQ(date.wait, (Wait{Wait::Kind::kLine, Wait::Field::kDate, flow::kDatePrompt.utf8(),
                             EchoAt(flow::kDatePrompt), 19}));
  EXPECT_EQ(date.screen, name.screen);
  EXPECT_EQ(date.words, (std::vector<WordBlock>{H("V I D O R A Z O"), P("Autor: Equipo Vidorazo, 2026."),
                                                P(std::string(flow::kNamePrompt.utf8()) + "JUAN PEREZ"),
                                                P(Bare(flow::kDatePrompt))}));

  const std::size_t first_page = 1 + 11 + 11;
  const Told& temperament = told[first_page];
  const Told& destiny = told[first_page + 1];
  ASSERT_EQ(destiny.words.size(), 3u);
  EXPECT_EQ(destiny.words[0], H(std::string(pages::AnalysisPages()[1].heading.utf8())));
  EXPECT_EQ(destiny.words[1], P("NUMERO = 8"));
  EXPECT_EQ(destiny.words[2], temperament.words[2]);
  EXPECT_NE(destiny.screen, temperament.screen);
  EXPECT_EQ(destiny.words[2].text.substr(0, 37), "Simbolo de la fuerza, poseerlo supone");

  std::vector<std::size_t> answers;
  for (std::size_t i = 0; i < told.size(); ++i)
    if (told[i].wait.kind == Wait::Kind::kAnswer) answers.push_back(i);
  ASSERT_EQ(answers.size(), 1u);
  const Told& question = told[answers[0]];
  EXPECT_EQ(question.words, (std::vector<WordBlock>{
                                H(std::string(pages::kAbsentHeading.utf8())),
                                P("Los números que no posee son los siguientes: 2 4 6"),
                                P("¿Quiere ver las cualidades que cada uno de esos números representa? S/N"),
                            }));
  EXPECT_EQ(told[answers[0] + 1].wait.kind, Wait::Kind::kKey);

  const Told& saturn = told[told.size() - 2];
  EXPECT_EQ(saturn.words,
            (std::vector<WordBlock>{H(std::string(pages::kSaturnHeading.utf8())),
                                    T({"1", "", "3", "", "5", "", "7", "8", "9"}), P(SaturnText())}));
  const Told& closing = told.back();
  EXPECT_EQ(closing.wait.kind, Wait::Kind::kEnd);
  ASSERT_EQ(closing.words.size(), 2u);
  EXPECT_EQ(closing.words[0].text.rfind("Este programa es de dominio público: cualquiera puede", 0), 0u);
  EXPECT_EQ(closing.words[1], P("Equipo Vidorazo. Dudas y avisos: registro de incidencias del proyecto."));
}

TEST(Words, TheCouplesPromptsAndItsThreeSquares) {
  TellingKeyboard keys;
  keys.Type(" ").Type("JUAN PEREZ").Enter().Type("ANA").Enter().Type(" ");
  numerology::Couple couple{};
  EXPECT_EQ(flow::RunCouple(keys.console, couple), 0);
  EXPECT_EQ(keys.console.run(), console::RunKind::kCouple);
  const std::vector<Told>& told = keys.told;
  ASSERT_EQ(told.size(), 1u + 11 + 4 + 1 + 1);
  EXPECT_EQ(told[1].wait, (Wait{Wait::Kind::kLine, Wait::Field::kFirstPerson, flow::kFirstPersonPrompt.utf8(),
                                EchoAt(flow::kFirstPersonPrompt), 15}));
  EXPECT_EQ(told[12].wait, (Wait{Wait::Kind::kLine, Wait::Field::kSecondPerson,
                                 flow::kSecondPersonPrompt.utf8(), EchoAt(flow::kSecondPersonPrompt), 19}));
  EXPECT_EQ(told[12].words.back(), P(Bare(flow::kSecondPersonPrompt)));
  EXPECT_EQ(told[12].words[2], P(std::string(flow::kFirstPersonPrompt.utf8()) + "JUAN PEREZ"));
  const Told& page = told[16];
  EXPECT_EQ(page.wait.kind, Wait::Kind::kKey);
  EXPECT_EQ(page.words,
            (std::vector<WordBlock>{
                H(std::string(pages::kCoupleHeading.utf8())),
                P("JUAN PEREZ"),
                T({"1", "", "3", "", "5", "", "7", "8", "9"}),
                P("ANA"),
                T({"1", "", "", "", "5", "", "", "", ""}),
                P(std::string(pages::kCoupleLabel.utf8())),
                T({"1", "", "3", "", "5", "", "7", "8", "9"}),
                P("Los números que no tiene ninguno de los dos: 2 4 6"),
                P("Juntos no completan el cuadrado."),
                P("Un matrimonio perfecto sería aquel en el que los dos cónyuges, entre ambos, lograran "
                  "completar el cuadrado."),
            }));
}

// Blocks made of pieces: a write over a claimed area's blanks takes their place, a paragraph's
// hyphen at a line end joins its word, and a block with no words says nothing.
TEST(Words, WritesInPiecesAndOverEachOther) {
  testing_support::ScriptedKeyboard keys;
  console::Console console(keys);
  console.ClearScreen();
  console.ClaimWords(Kind::kParagraph, {10, 2, 23, 1});
  console.MoveCursor(8, 2);
  console.WriteText("║ Autor:          , 2026. ║");
  console.MoveCursor(18, 2);
  console.WriteText("Equipo");
  {
    const console::Said said(console);
    console.MoveCursor(3, 5);
    console.WriteText("de este progra-");
    console.MoveCursor(3, 6);
    console.WriteText("ma es gratuita.");
  }
  { const console::Said nothing(console); }
  console.WriteText("outside any block");
  EXPECT_EQ(console.words().blocks(),
            (std::vector<WordBlock>{P("Autor: Equipo , 2026."), P("de este programa es gratuita.")}));
  const int screen = console.words().screen();
  console.ClearScreen();
  EXPECT_TRUE(console.words().blocks().empty());
  EXPECT_NE(console.words().screen(), screen);
}

// A cell says what the block that wrote it last says; a block opened past the words' room
// keeps nothing, and what it writes goes to no other block.
TEST(Words, ACellBelongsToItsLastWriterAndBlocksPastTheRoomKeepNothing) {
  testing_support::ScriptedKeyboard keys;
  console::Console console(keys);
  console.ClearScreen();
  console.ClaimWords(Kind::kParagraph, {1, 1, 80, 1});
  {
    const console::Said said(console);
    console.MoveCursor(1, 3);
    console.WriteText("uno dos");
  }
  {
    const console::Said said(console, Kind::kHeading);
    console.MoveCursor(5, 3);
    console.WriteText("TRES");
  }
  for (std::size_t i = console.words().opened().size(); i < Words::kMaxBlocks; ++i) {
    const console::Said empty(console);
  }
  {
    const console::Said lost(console);
    console.MoveCursor(1, 1);
    console.WriteText("perdido");
  }
  EXPECT_EQ(console.words().blocks(), (std::vector<WordBlock>{P("uno"), H("TRES")}));
}

}  // namespace
