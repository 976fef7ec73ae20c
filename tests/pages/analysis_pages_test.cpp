/*
 * Shows the five report pages under a scripted keyboard and checks both the screen, row by row and
 * down to the cursor, and the numbers left in the person's record. A PageStage joins the parts:
 * Enter fills the record, keys holds the presses and keeps the screen as it stood at each wait,
 * and run is what a page is handed. Keys are queued before a page is shown, because the page waits
 * for one. The pages share one record, so their order counts: the final number is made from the
 * temperament and destiny numbers stored before it.
 */
#include "pages/analysis_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Cursor;
using testing_support::FramedRow;
using testing_support::PageStage;
using testing_support::RowText;
using testing_support::ScreenIs;

using Page = void (*)(pages::Run&);

// The five pages in the driver's order, each on a freshly cleared screen.
void ShowFivePages(PageStage& stage) {
  // The order carries data: the final page adds the temperament and destiny numbers that the first
  // two pages store, and the consonant value behind the outer number depends on the letter total
  // left by counting the name. It also fixes the index of each page's recorded screen, from 0 for
  // temperament to 4 for inner, which the tests use to pick a page.
  for (Page page : {pages::ShowTemperamentPage, pages::ShowDestinyPage, pages::ShowFinalPage,
                    pages::ShowOuterPage, pages::ShowInnerPage}) {
    // Clearing comes before the page and not after it, so the inner page is still on the screen
    // when the loop ends. It also keeps a recorded screen the work of one page: the text of 8
    // reaches row 15 but that of 7 only row 14, so a leftover line could otherwise show below the
    // shorter text.
    stage.console.ClearScreen();
    // A page takes one key before it returns, so the caller must have queued five by now.
    page(stage.run);
  }
}

// One person followed through all five numbers. The letters of JUAN PEREZ add up to 44, which
// reduces to 8, and the digits of the date to 26, also 8. The final number is 8 + 8 = 16, so 7.
// The consonants make 30, so 3, and the vowels 14, so 5; 30 + 14 gives the 44 again.
TEST(AnalysisPages, JuanPerezBornOn25December1960) {
  PageStage stage;
  stage.Enter("JUAN PEREZ", "25/12/1960");
  // One key for each page, all different, so that the key left in the record at the end tells
  // which press the last page took.
  stage.keys.Type("12345");
  ShowFivePages(stage);

  // These are the screens at the moment a page began to wait, with its drawing complete and its
  // key not yet taken. They are read after all five pages have run, so a wait too many or too few
  // shows in the count.
  const auto& shown = stage.keys.screens_at_waits();
  // An ASSERT and not an EXPECT: the test has to stop here on a wrong count, because the lines
  // below index screens 0 to 4 without a bounds check.
  ASSERT_EQ(shown.size(), 5u);
  // Temperament, 8. The layout is the same on all five pages: title box on rows 2 to 4, the number
  // on row 7, its text from row 10, and a frame 79 characters wide. The cursor rests in column 80
  // of row 25, just past the bottom right corner. The text of 8 takes six rows, 10 to 15.
  EXPECT_TRUE(ScreenIs(shown[0],
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔═══════════════════════════════════════════════════════════════════╗       ║",
                           "║ ║  ANALISIS DEL TEMPERAMENTO Y SORPRESAS BUENAS O MALAS EN LA VIDA  ║       ║",
                           "║ ╚═══════════════════════════════════════════════════════════════════╝       ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = 8                                                                  ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║   Simbolo de la fuerza, poseerlo supone ser impulsivo y pendenciero, estar  ║",
                           "║   fuertemente inclinado hacia  la propia realización  y luchar con  dureza  ║",
                           "║   por ella. Puede vencer  o perderlo todo sin  remedio, según los  números  ║",
                           "║   que lo  rodean.  Muchos  ochos  indican un  porte  marcial  y  una  gran  ║",
                           "║   obstinación. El ocho es también el símbolo del cambio brusco y  repenti-  ║",
                           "║   no. Número Negativo.                                                      ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
  // Destiny, also 8. Rows 7 to 15 match the temperament page exactly, since the text goes with the
  // number and not with the page; only the title and the width of its box differ.
  EXPECT_TRUE(ScreenIs(shown[1],
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔═════════════════════════════════════════╗                                 ║",
                           "║ ║  ANALISIS DE QUE NOS DEPARA EL DESTINO  ║                                 ║",
                           "║ ╚═════════════════════════════════════════╝                                 ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = 8                                                                  ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║   Simbolo de la fuerza, poseerlo supone ser impulsivo y pendenciero, estar  ║",
                           "║   fuertemente inclinado hacia  la propia realización  y luchar con  dureza  ║",
                           "║   por ella. Puede vencer  o perderlo todo sin  remedio, según los  números  ║",
                           "║   que lo  rodean.  Muchos  ochos  indican un  porte  marcial  y  una  gran  ║",
                           "║   obstinación. El ocho es también el símbolo del cambio brusco y  repenti-  ║",
                           "║   no. Número Negativo.                                                      ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
  // Final, 7, with five rows of text. The row that quotes two words looks wider than its
  // neighbours here only because each quotation mark is escaped; on the screen it has the same 79
  // characters.
  EXPECT_TRUE(
      ScreenIs(shown[2],
               {
                   "╔═════════════════════════════════════════════════════════════════════════════╗",
                   "║ ╔═════════════════════════════════════╗                                     ║",
                   "║ ║  ACABADO DE ANALISIS DE LA PERSONA  ║                                     ║",
                   "║ ╚═════════════════════════════════════╝                                     ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║ NUMERO = 7                                                                  ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║   Quien posee el siete es una persona dada al espiritismo, inclinada hacia  ║",
                   "║   el estudio de lo oculto; sin embargo, es un individuo muy introvertido y  ║",
                   "║   triste, encerrado en su \"turris eburnea\",  desde donde mira el mundo  de  ║",
                   "║   lejos, un  tipo  leopardiano. Es  una  persona deprimida  que  se  aísla  ║",
                   "║   y de algun modo, consigue deprimir. Número Negativo.                      ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "║                                                                             ║",
                   "╚═════════════════════════════════════════════════════════════════════════════╝",
               },
               Cursor{80, 25}));
  // Outer, 3, from the consonants alone: J 1, N 5, P 7, R 9 and Z 8 make 30, and 3 + 0 is 3.
  EXPECT_TRUE(ScreenIs(shown[3],
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔════════════════════════════════╗                                          ║",
                           "║ ║  LO QUE PARECE ANTE LOS DEMAS  ║                                          ║",
                           "║ ╚════════════════════════════════╝                                          ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = 3                                                                  ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║   Brillo, éxito y ductilidad; quien lo posee, tiende a derrochar sus ener-  ║",
                           "║   gías en demasiadas cosas y se  arriesga a verlo todo naufragar  después.  ║",
                           "║   Pero algunos tienen  suerte y  están llamados  a cosechar  todo tipo  de  ║",
                           "║   logros. Es un temperamento comercial y  hábil, amante de la riqueza  que  ║",
                           "║   conquistará luego. Número Positivo.                                       ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
  // Inner, 5, from the vowels: U 3, A 1 and two Es of 5 make 14, and 1 + 4 is 5. Its text is the
  // longest of the five screens, seven rows from 10 to 16.
  EXPECT_TRUE(ScreenIs(shown[4],
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔═════════════════════════╗                                                 ║",
                           "║ ║  LO QUE ES EN REALIDAD  ║                                                 ║",
                           "║ ╚═════════════════════════╝                                                 ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = 5                                                                  ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║   Sexo, amor, inestabilidad nerviosa, el cinco es una persona hipertensa y  ║",
                           "║   difícil, de decisiones imprevisibles. En el amor es dada a las aventuras  ║",
                           "║   y a las uniones clandestinas, y miente con gran facilidad. En el trabajo  ║",
                           "║   se encamina hacia el éxito repentino en la publicidad y en el mundo  del  ║",
                           "║   espectáculo. Suele estar en el centro  de escándalos y alcanza una  fama  ║",
                           "║   no deseada.  Tener  muchos cincos  en  el  nombre es  un  síntoma  claro  ║",
                           "║   de agotamientos repetidos. Número Positivo.                               ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
  // The expected rows above hold characters only, so the colour is checked in a pass of its own,
  // over blank cells as well as written ones.
  for (const auto& screen : shown)
    EXPECT_TRUE(testing_support::AllCellsColoured(screen, testing_support::kReportColour));
  // The key is not echoed: the last page still stands as it was at its wait.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(stage.screen(), row), RowText(shown[4], row)) << row;

  // The pages store their numbers besides showing them. This one and the destiny number are inputs
  // of the final page, so a wrong value here would also spoil the third screen.
  EXPECT_EQ(stage.person.Temperament, 8);
  EXPECT_EQ(stage.person.Destiny, 8);
  // 8 + 8 = 16, and 1 + 6 = 7: made from the two stored numbers, not from the name and date again.
  EXPECT_EQ(stage.person.Final, 7);
  // The outer and inner numbers are kept apart from the final one and do not enter into it: 7
  // comes from the temperament and destiny numbers alone.
  EXPECT_EQ(stage.person.Outer, 3);
  EXPECT_EQ(stage.person.Inner, 5);
  // The fifth of the five keys, so the last page took the last press and no page took two.
  EXPECT_EQ(stage.person.LastKey, '5');
}

// Covers numbers that reduction can yield but that have no text: zero, 10 and negative ones. The
// page still shows its number on row 7, and the text area stays empty inside the frame.
TEST(AnalysisPages, ANumberWithoutATextLeavesRows10To24Blank) {
  struct Case {
    std::string_view name, date;
    // Written from column 1, where the frame's border replaces the first of the two leading
    // blanks, so NUMERO starts in column 3.
    std::string_view row7;  // of the page that shows the number
    // Serves directly as the index into the recorded screens, so it has to follow the order in
    // which ShowFivePages runs the pages.
    int page;               // 0 temperament ... 4 inner
  };
  // Small letters count nothing, hence 0. Twenty-two Is of 9 and an A of 1 make 199, whose digits
  // give 19 and then 10, where reduction stops. In 1/1/1960 the examined positions take in both
  // slashes and the line end, each counted as its code less that of '0': 1 - 1 - 1 + 1 + 6 + 0 -
  // 35 - 38 = -67, and -6 - 7 = -13. That -13 added to 0 reduces once more, to -4.
  const Case cases[] = {
      {"juan perez", "25/12/1960", "  NUMERO = 0", 0},
      {"IIIIIIIIIIIIIIIIIIIIIIA", "25/12/1960", "  NUMERO = 10", 0},  // letter total 199
      {"JUAN PEREZ", "1/1/1960", "  NUMERO = -13", 1},
      {"juan perez", "1/1/1960", "  NUMERO = -4", 2},  // 0 + (-13)
  };
  for (const Case& c : cases) {
    // A new stage for each case. Recorded screens are indexed from the stage's first wait, so on a
    // shared one the index would keep finding the first case's pages, and counting a second name
    // would add to the digit counts of the one before.
    PageStage stage;
    stage.Enter(c.name, c.date);
    // Which keys are pressed does not matter here, only that there are five.
    stage.keys.Type("abcde");
    // All five pages run although one is checked: the final page needs the numbers of the two
    // before it, and the index counts from the first page.
    ShowFivePages(stage);
    // The bounds-checked at() stands in for a check of the count: if the page never came to its
    // wait, the test fails with an exception instead of reading past the end.
    const auto& shown = stage.keys.screens_at_waits().at(c.page);
    EXPECT_EQ(RowText(shown, 7), FramedRow(c.row7)) << c.name << " " << c.date;
    // From the first text row to the last row above the bottom border, which is row 25. The whole
    // area is compared, so a stray line from any text would be found, however short.
    for (int row = 10; row <= 24; ++row)
      EXPECT_EQ(RowText(shown, row), FramedRow("")) << c.name << " " << c.date << ", row " << row;
  }
}

// Checks the whole screen where the case table looks only at row 7 and the text area: title, frame
// and cursor have to be the same for a number that takes three characters and has no text. The
// short date gives -67, which reduces to -13.
TEST(AnalysisPages, ANegativeNumberPageInFull) {
  PageStage stage;
  stage.Enter("JUAN PEREZ", "1/1/1960");
  // Two pages are shown, so two keys are needed.
  stage.keys.Type("ab");
  pages::ShowTemperamentPage(stage.run);
  // The temperament page has just put the text of 8 on rows 10 to 15. The number -13 brings no
  // text to cover those rows, so they are emptied before the destiny page is drawn.
  stage.console.ClearScreen();
  pages::ShowDestinyPage(stage.run);
  // Reads the live screen after the page has returned, not the one recorded at its wait. It can
  // serve because taking the key changes nothing on the screen, the cursor's place included.
  EXPECT_TRUE(ScreenIs(stage.screen(),
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔═════════════════════════════════════════╗                                 ║",
                           "║ ║  ANALISIS DE QUE NOS DEPARA EL DESTINO  ║                                 ║",
                           "║ ╚═════════════════════════════════════════╝                                 ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = -13                                                                ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
}

// The text of 22 fills nine rows, 10 to 18, two more than the longest in the five-page test, and
// must still leave the rows below it blank and the frame whole.
TEST(AnalysisPages, TheTextOf22EndsOnRow18) {
  PageStage stage;
  // The digits 1 + 0 + 1 + 0 + 1 + 9 + 8 + 2 make 22, which reduction lets stand; split further it
  // would be 4 and bring up another number.
  stage.Enter("JUAN PEREZ", "10/10/1982");
  stage.keys.Type("ab");
  pages::ShowTemperamentPage(stage.run);
  // Clears away the text of 8 left by the temperament page, so the rows compared below come from
  // the destiny page alone.
  stage.console.ClearScreen();
  pages::ShowDestinyPage(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(),
                       {
                           "╔═════════════════════════════════════════════════════════════════════════════╗",
                           "║ ╔═════════════════════════════════════════╗                                 ║",
                           "║ ║  ANALISIS DE QUE NOS DEPARA EL DESTINO  ║                                 ║",
                           "║ ╚═════════════════════════════════════════╝                                 ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║ NUMERO = 22                                                                 ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║   Sabio entre los sabios, el que posee el veintidos tiene  una  mente  que  ║",
                           "║   trabaja en  el nivel  más alto  y  que puede  alcanzar las  cumbres  más  ║",
                           "║   elevadas o seguir los caminos más aberrantes, según lo decida únicamente  ║",
                           "║   su voluntad. Cuando  persevera, los resultados  están asegurados; de  lo  ║",
                           "║   contrario, le esperan graves conflictos.  Su poder oculto es un  caballo  ║",
                           "║   salvaje que ni siquiera él mismo es capaz de domar, y solo la meditación  ║",
                           "║   y la  elevación del  espíritu le  darán la  perfección armoniosa  de  su  ║",
                           "║   existencia. Además, el veintidós no  debe rechazar nunca al sabio  entre  ║",
                           "║   los sabios, le traería mala suerte. Número Positivo.                      ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "║                                                                             ║",
                           "╚═════════════════════════════════════════════════════════════════════════════╝",
                       },
                       Cursor{80, 25}));
}

// The stored numbers are added without being reduced first. Two of the cases can tell the
// difference: 11 + 11 stays 22, where 2 + 2 would give 4, and 10 + 1 is 11, where 1 + 1 would give
// 2.
TEST(AnalysisPages, TheFinalNumberAddsTheStoredNumbersAsTheyStand) {
  struct Case {
    std::int16_t temperament, destiny, final;
  };
  // The sums are 33, 22, 44, 11 and -13. The 22 and the 11 stand as they are; the others are split
  // into 3 + 3, 4 + 4 and -1 - 3.
  const Case cases[] = {{11, 22, 6}, {11, 11, 22}, {22, 22, 8}, {10, 1, 11}, {0, -13, -4}};
  for (const Case& c : cases) {
    PageStage stage;
    // Set by hand, with no name or date entered and neither earlier page shown. The final page can
    // reach the expected number only by reading these two fields, so this also fixes where it gets
    // its input.
    stage.person.Temperament = c.temperament;
    stage.person.Destiny = c.destiny;
    // A single page is shown, so one key is enough.
    stage.keys.Type(" ");
    pages::ShowFinalPage(stage.run);
    // The record and the screen are checked separately, since a page could store the right number
    // and show another, or the reverse.
    EXPECT_EQ(stage.person.Final, c.final) << c.temperament << " + " << c.destiny;
    // The number follows the equals sign and one blank, with a minus sign when negative and no
    // padding, which is the form std::to_string gives.
    EXPECT_EQ(RowText(stage.screen(), 7), FramedRow("  NUMERO = " + std::to_string(c.final)))
        << c.temperament << " + " << c.destiny;
  }
}

}  // namespace
