// The title, introduction and closing screens, and the widths of the wording they carry.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "flow/entry.h"
#include "pages/closing_screen.h"
#include "pages/credit.h"
#include "pages/intro_screen.h"
#include "pages/saturn_page.h"
#include "pages/title_screen.h"
#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Cursor;
using testing_support::PageStage;
using testing_support::ScreenIs;

// The screen is judged as it stood while ShowTitleScreen waited for its key, not after it
// returned. The strings are rows 1 to 25, and the empty last one stands for a blank row. The
// cursor has to rest at column 50 of row 22, inside the solid blocks of rows 20 to 24, so its
// position is part of the expected screen.
TEST(ShowTitleScreen, BannerAndCreditWithTheCursorInTheBlocks) {
  PageStage stage;
  // The key is queued before the call because ShowTitleScreen reads one before it returns. The
  // check of LastKey below shows that this same x reached the run.
  stage.keys.Type("x");
  pages::ShowTitleScreen(stage.run);
  // ASSERT rather than EXPECT: with no recorded wait, the index in the next statement would run
  // past the end of an empty list. The exact count also rules out a second read.
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[0],
                       {
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████╣                                          ╠██████═════════════════█████",
                           "███████╣             Z I V I R U D O              ╠██████ La distribución █████",
                           "███████╬══════════════════════════════════════════╬██████ de este progra- █████",
                           "███████╣             V I D O R A Z O              ╠██████ ma es gratuita. █████",
                           "███████╬══════════════════════════════════════════╬██████═════════════════█████",
                           "████═╬═╩══════════════════════════════════════════╩══╬═██        x        █████",
                           "████ ║ Este programa calcula la numerología completa ║ ██       xxx       █████",
                           "████ ║ de una persona partiendo de su nombre y fecha ║ ██      xxxxx      █████",
                           "████ ║ de nacimiento.                                ║ ██     xxxxxxx     █████",
                           "████ ║                                               ║ ██      xxxxx      █████",
                           "████ ║ Para un buen funcionamiento del programa, hay ║ ██       xxx       █████",
                           "████ ║ que utilizar solo mayúsculas,  y  no utilizar ║ ██        x        █████",
                           "████ ║ eñes.                                         ║ ██                 █████",
                           "████═╬══════╦═══════════════════════════════╦════════╬═██   Versión 1.0   █████",
                           "████████████║ Autor: Equipo Vidorazo, 2026. ║████████████                 █████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "███████████████████████████████████████████████████████████████████████████████",
                           "",
                       },
                       Cursor{50, 22}));
  // Colour is checked on the screen left after the key, so whatever follows the wait must not
  // recolour a cell either.
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
  EXPECT_EQ(stage.person.LastKey, 'x');
}

// Two steps share one screen: ShowIntroScreen draws the frame, then flow::AskNameAndDate writes
// the prompts inside it and takes the answers. The handover between them is checked by the cursor
// position and the number of waits, the combined result by the full screen.
TEST(ShowIntroScreen, FrameBandDividerAndCreditUnderThePrompts) {
  PageStage stage;
  // Both answers are queued up front, each closed by Enter. They show on rows 15 and 19, so the
  // echo has to fill blanks in the frame and leave its right border whole.
  stage.keys.Type("JUAN PEREZ").Enter().Type("25/12/1960").Enter();
  pages::ShowIntroScreen(stage.run);
  // Row 8 is the first free row, straight under the band that row 7 closes.
  EXPECT_EQ(stage.screen().cursor_column(), 1);
  EXPECT_EQ(stage.screen().cursor_row(), 8);
  // A read at this stage would swallow the J of JUAN, since the answers are already queued. The
  // drawing step must therefore leave the keyboard alone.
  EXPECT_EQ(stage.keys.waits(), 0u);
  flow::AskNameAndDate(stage.run);
  // After the second Enter the cursor stands at column 1 of row 20, one row above the divider, and
  // the credit on row 23 is untouched.
  EXPECT_TRUE(ScreenIs(stage.screen(),
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║                                                                             ║",
                           "╠════════════════╦══════════════════════════════════════════╦═════════════════╣",
                           "║                ║                                          ║                 ║",
                           "║                ║             V I D O R A Z O              ║                 ║",
                           "║                ║                                          ║                 ║",
                           "╠════════════════╩══════════════════════════════════════════╩═════════════════╣",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║    NOMBRE Y APELLIDOS = JUAN PEREZ                                          ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║    FECHA DE NACIMIENTO dd/mm/aaaa = 25/12/1960                              ║",
                           "║                                                                             ║",
                           "╠═════════════════════════════════════════════════════════════════════════════╣",
                           "║                                                                             ║",
                           "║                  Autor: Equipo Vidorazo, 2026.                              ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{1, 20}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
}

// The closing screen must replace what was there before. Its box fills rows 1 to 11, and the
// cursor ends at column 1 of row 13, with one blank row between. No key is queued, and the wait
// count must stay at zero.
TEST(ShowClosingScreen, NoticeInLightGreyOnBlackAndNoKeyRead) {
  PageStage stage;
  // These 29 characters leave the cursor at column 30 of row 1, so a box drawn without first
  // returning to the top left corner would come out displaced. They are written before the colours
  // change, so their cells must be recoloured as well.
  stage.console.WriteText("resto de la pantalla anterior");
  stage.console.SetTextColour(7);
  stage.console.SetBackground(0);
  pages::ShowClosingScreen(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(),
                       {
                           "╔═══════════════════════════════════════════════════════════════════════════╗",
                           "║                                                                           ║",
                           "║ Este programa es de dominio público: cualquiera puede copiarlo, cambiarlo ║",
                           "║ y distribuirlo como quiera, gratis o no, sin condición alguna.  Se ofrece ║",
                           "║ tal como es,  sin garantía de ninguna clase:  sus autores no responden de ║",
                           "║ los daños o perjuicios  que pudiera causar  su uso  ni de decisión alguna ║",
                           "║ tomada según los resultados que da.                                       ║",
                           "║                                                                           ║",
                           "║ Equipo Vidorazo. Dudas y avisos: registro de incidencias del proyecto.    ║",
                           "║                                                                           ║",
                           "╚═══════════════════════════════════════════════════════════════════════════╝",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                       },
                       Cursor{1, 13}));
  // Rows 12 to 25 carry no text, yet their cells count too: the blanks around the box must also be
  // in 7 on 0.
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), console::MakeColour(7, 0)));
  EXPECT_EQ(stage.keys.waits(), 0u);
}

// The credit is a template with a hole: 6 characters, 16 blanks at offsets 6 to 21, then 7
// characters, 6 + 16 + 7 = 29. The 15-column name leaves one blank to spare, the one after
// "Autor:" on the screens above. A longer name would need a wider gap, which changes the width
// that the title and intro screens leave room for.
TEST(Credit, WidthsOfTheTextAndTheNameThatFillsItsGap) {
  EXPECT_EQ(pages::CreditText.columns(), 29);
  // Offsets in utf8() count bytes while columns() counts screen cells; the two agree only as long
  // as the text before them is plain ASCII.
  EXPECT_EQ(pages::CreditText.utf8().substr(6, 16), std::string(16, ' '));
  // Non-blank neighbours at offsets 5 and 22 make the gap exactly 16 wide; without these two
  // checks a longer run of blanks would pass.
  EXPECT_NE(pages::CreditText.utf8()[5], ' ');
  EXPECT_NE(pages::CreditText.utf8()[22], ' ');
  EXPECT_EQ(pages::CreditName.columns(), 15);
  // A blank at either end would count towards the 15 columns and show as a hole inside the credit.
  EXPECT_NE(pages::CreditName.utf8().front(), ' ');
  EXPECT_NE(pages::CreditName.utf8().back(), ' ');
}

// The line of `row` holds text from `first` to `last`, with blanks on both sides, and is set
// flush by doubling blanks, never more.
::testing::AssertionResult Spans(const console::Screen& screen, int row, int first, int last) {
  // Columns count from 1. Both neighbours of the span are read too, so `first` must be at least 2
  // and `last` at most 79 on the 80-column screen.
  const auto at = [&](int column) { return screen.at(column, row).ch; };
  // Testing both sides of each end pins it to one column: for title row 13, columns 7 and 22 must
  // be blank while 8 and 21 must not. Text that is shifted by one or is one character longer
  // fails.
  if (at(first - 1) != ' ' || at(first) == ' ' || at(last) == ' ' || at(last + 1) != ' ')
    return ::testing::AssertionFailure() << "text does not span columns " << first << " to " << last;
  // Each step looks at three neighbouring columns, so the last start is `last` - 2; for a span of
  // 3 to 37 that is 35. Two blanks in a row pass, as in "alguna.  Se" on closing row 4.
  for (int column = first; column + 2 <= last; ++column)
    if (at(column) == ' ' && at(column + 1) == ' ' && at(column + 2) == ' ')
      return ::testing::AssertionFailure() << "three blanks from column " << column;
  return ::testing::AssertionSuccess();
}

// Where each line of the program's own wording begins and ends on its screen.
TEST(OwnWording, EveryLineSpansExactlyItsColumns) {
  // `screen` is the key into the table of drawing functions below. `first` and `last` are both
  // inside the text.
  struct Case {
    std::string_view screen;
    int row, first, last;
  };
  // Full lines of a paragraph share a right edge, while its last line may stop short. Closing rows
  // 3 to 6 end at column 75, but the 35 characters of row 7 end at 3 + 35 - 1 = 37. Rewording a
  // line means keeping its width by doubling blanks or changing its entry here.
  const Case cases[] = {
      {"title", 11, 8, 52},  {"title", 12, 8, 52},  {"title", 13, 8, 21},  {"closing", 3, 3, 75},
      {"closing", 4, 3, 75}, {"closing", 5, 3, 75}, {"closing", 6, 3, 75}, {"closing", 7, 3, 37},
      {"closing", 9, 3, 72}, {"saturn", 14, 7, 74}, {"saturn", 15, 7, 74}, {"saturn", 16, 7, 74},
      {"saturn", 17, 7, 74}, {"saturn", 18, 7, 74}, {"saturn", 19, 7, 74}, {"saturn", 20, 7, 74},
      {"saturn", 21, 7, 74}, {"saturn", 22, 7, 74}, {"saturn", 23, 7, 49},
  };
  // The three functions take the same Run, so one signature serves them. The map is const and read
  // with at(), so a misspelt screen name throws instead of adding an empty function.
  const std::map<std::string_view, std::function<void(pages::Run&)>> draw = {
      {"title", pages::ShowTitleScreen},
      {"closing", pages::ShowClosingScreen},
      {"saturn", pages::ShowSaturnSquare},
  };
  for (const Case& c : cases) {
    // A new stage for each case means that nothing carries over from the row checked before.
    PageStage stage;
    // The key is there for a screen that waits; ShowClosingScreen reads none and leaves it queued.
    stage.keys.Type(" ");
    draw.at(c.screen)(stage.run);
    const auto& waits = stage.keys.screens_at_waits();
    // A screen that waited is judged by its first snapshot, one that did not by what it left
    // behind. Testing for empty first keeps waits[0] from being evaluated without an entry.
    EXPECT_TRUE(Spans(waits.empty() ? stage.screen() : waits[0], c.row, c.first, c.last))
        << c.screen << " row " << c.row;
  }
}

}  // namespace
