/*
 * Checks the page that sets two people's number squares beside the square of the couple. The
 * single stage serves as a workbench: each person is entered and given counts there, then copied
 * into the Couple that the page receives. The page draws on the console and returns the key it
 * read. One test compares the whole screen with a golden, the other checks only the label rows and
 * the two statements at the bottom.
 */
#include "pages/couple_page.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::Golden;
using testing_support::ScreenIs;

TEST(ShowCoupleSquare, TwoSquaresAndTheCouples) {
  testing_support::PageStage stage;
  numerology::Couple couple{};
  // The date stays empty because the tests set the digit counts directly.
  stage.Enter("JUAN PEREZ", "");
  stage.Counts({2, 0, 1, 0, 3, 0, 1, 1, 1});
  // The copy has to be taken before the next Enter, which reuses the same stage record for the
  // second person.
  couple.first = stage.person;
  stage.Enter("MARIA DEL CARMEN FERNANDEZ DE LA SANTISIMA", "");
  // A count of 12 puts a two-digit number in the square. Between them the two people lack only the
  // value 2: the first has no 2, 4 or 6, and the second supplies 4 and 6.
  stage.Counts({1, 0, 0, 1, 0, 12, 0, 0, 0});
  couple.second = stage.person;
  stage.keys.Type("x");
  // The page gets no Run, so the key comes back as the return value instead of through LastKey.
  EXPECT_EQ(pages::ShowCoupleSquare(stage.console, couple), 'x');
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[0], Golden{"couple_page"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
}

// The labels as they fit over the squares, and the two statements, whatever the squares hold.
TEST(ShowCoupleSquare, LabelsAndStatements) {
  struct Case {
    std::string_view first, second;  // the names
    std::array<std::int16_t, 9> first_counts, second_counts;
    std::array<std::string_view, 3> labels;  // rows 6 to 8, "" for one with no label
    std::string_view missing, verdict;       // rows 18 and 19
  };
  // In the first case the counts complement each other, 1 to 3 against 4 to 9, so nothing is
  // missing. In the second, the 26-letter word is cut after 23 letters, and the remaining XYZ
  // shares the next row with AMOR.
  const Case cases[] = {
      {"ABC",
       "DEFGHI",
       {1, 1, 1, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, 1, 1, 1, 1, 1},
       {"║            ABC                    DEFGHI                  LA PAREJA         ║", "", ""},
       "║ Entre los dos tienen todos los números, del 1 al 9.                         ║",
       "║ Juntos completan el cuadrado.                                               ║"},
      // An empty name has no label; a word longer than a line is cut.
      {"",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ AMOR",
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {"║                           ABCDEFGHIJKLMNOPQRSTUVW         LA PAREJA         ║",
        "║                                  XYZ AMOR                                   ║", ""},
       "║ Los números que no tiene ninguno de los dos: 1 2 3 4 5 6 7 8 9              ║",
       "║ Juntos no completan el cuadrado.                                            ║"},
  };
  for (const Case& c : cases) {
    testing_support::PageStage stage;
    numerology::Couple couple{};
    stage.Enter(c.first, "");
    stage.Counts(c.first_counts);
    couple.first = stage.person;
    stage.Enter(c.second, "");
    stage.Counts(c.second_counts);
    couple.second = stage.person;
    stage.keys.Type(" ");
    pages::ShowCoupleSquare(stage.console, couple);
    for (int i = 0; i < 3; ++i) {
      // The expected labels are whole rows with their side bars, so an empty one stands for a
      // framed blank row, not for an empty string.
      const std::string label =
          c.labels[i].empty() ? testing_support::FramedRow("") : std::string(c.labels[i]);
      EXPECT_EQ(testing_support::RowText(stage.screen(), 6 + i), label) << c.first << " + " << c.second;
    }
    EXPECT_EQ(testing_support::RowText(stage.screen(), 18), c.missing) << c.first << " + " << c.second;
    EXPECT_EQ(testing_support::RowText(stage.screen(), 19), c.verdict) << c.first << " + " << c.second;
  }
}

}  // namespace
