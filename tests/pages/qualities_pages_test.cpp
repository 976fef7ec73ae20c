/*
 * Covers the pages derived from how often each value from 1 to 9 occurs in a name: the list of
 * missing values with its question, the page for each present value, and the failures page about
 * the number 4. Tests set the counts directly, queue the keys and run one page function. They then
 * look at the screens captured at key waits, at the number of waits and at the keys left over.
 * Those last two show whether further pages were opened, which the final screen alone would not
 * tell.
 */
#include "pages/qualities_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::FramedRow;
using testing_support::Golden;
using testing_support::PageStage;
using testing_support::RowText;
using testing_support::ScreenIs;

// Index 0 holds the count of value 1, so the zeros stand for the missing values 2, 4 and 6.
constexpr std::array<std::int16_t, 9> kJuanPerez = {2, 0, 1, 0, 3, 0, 1, 1, 1};

// Row 7 of every screen the keyboard saw, in order.
std::vector<std::string> StatementRows(const PageStage& stage) {
  std::vector<std::string> rows;
  // Screens are captured only when a read has to wait, so a read served by a pending scan code
  // adds no row here.
  for (const auto& screen : stage.keys.screens_at_waits()) rows.push_back(RowText(screen, 7));
  return rows;
}

TEST(ShowAbsentNumbers, ListsTheMissingValuesAndAsks) {
  PageStage stage;
  stage.Counts(kJuanPerez);
  stage.keys.Type("N");
  pages::ShowAbsentNumbers(stage.run);
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 1u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[0], Golden{"absent_numbers_question"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
  EXPECT_EQ(stage.person.LastKey, 'N');
}

TEST(ShowAbsentNumbers, EveryValueMissingIsListedWithItsBlank) {
  PageStage stage;
  // No counts are set, so all nine are still zero. The small s is consumed as the answer but opens
  // no page.
  stage.keys.Type("s");
  pages::ShowAbsentNumbers(stage.run);
  EXPECT_EQ(RowText(stage.screen(), 7),
            FramedRow("  Los números que no posee son los siguientes: 1 2 3 4 5 6 7 8 9 "));
  EXPECT_EQ(stage.keys.keys_left(), 0u);
}

TEST(ShowAbsentNumbers, AllNineValuesPresentNeedNoQuestion) {
  PageStage stage;
  stage.Counts({1, 1, 1, 1, 1, 1, 1, 1, 1});
  stage.keys.Type("S");
  pages::ShowAbsentNumbers(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"absent_numbers_none"}));
  // The S closed the page only; no missing-number page follows.
  EXPECT_EQ(stage.keys.waits(), 1u);
}

TEST(ShowAbsentNumbers, OnlyAnUpperCaseSOpensOnePagePerMissingValue) {
  struct Case {
    console::Key answer;
    std::vector<std::string> rows;  // row 7 at each key wait
  };
  const std::string list = FramedRow("  Los números que no posee son los siguientes: 2 4 6 ");
  const auto absent = [](char k) {
    return FramedRow(std::string("  El numero ") + k +
                     " no aparece, lo cual si apareciera, habría indicado:");
  };
  const Case cases[] = {
      {console::Key::Char('S'), {list, absent('2'), absent('4'), absent('6')}},
      {console::Key::Char('s'), {list}},
      {console::Key::Char('N'), {list}},
      {console::Key::Char(console::kEnter), {list}},
      {console::Key::Scan(83), {list}},  // Delete: the 0 comes first, and 0 is no S
  };
  for (const Case& c : cases) {
    PageStage stage;
    stage.Counts(kJuanPerez);
    stage.keys.Press(c.answer);
    // Queues one key for each missing-value page. Row 0 belongs to the question, whose answer is
    // already queued, so the loop starts at 1.
    for (std::size_t i = 1; i < c.rows.size(); ++i) stage.keys.Type(" ");
    pages::ShowAbsentNumbers(stage.run);
    EXPECT_EQ(StatementRows(stage), c.rows) << c.answer;
    // A key left over would mean that fewer pages were shown than the case expects.
    EXPECT_EQ(stage.keys.keys_left(), 0u) << c.answer;
  }
}

// Delete arrives as two reads, 0 and then 83, and 83 is also the character code of a capital S.
// Once the previous page has taken the 0, the question reads the 83 as a yes and goes straight to
// the page for 8, which takes the blank.
TEST(ShowAbsentNumbers, AScanCodeLeftByThePageBeforeAnswersTheQuestionAtOnce) {
  PageStage stage;
  stage.Counts({1, 1, 1, 1, 1, 1, 1, 0, 1});
  stage.keys.Scan(83).Type(" ");
  ASSERT_EQ(stage.console.GetKey(), 0);  // the page before takes the 0 of Delete
  pages::ShowAbsentNumbers(stage.run);
  // The question never waited: the only wait is that of the page for 8.
  EXPECT_EQ(StatementRows(stage),
            (std::vector<std::string>{
                "", FramedRow("  El numero 8 no aparece, lo cual si apareciera, habría indicado:")}));
}

TEST(ShowPresentQualities, OnePagePerPresentValueInAscendingOrder) {
  PageStage stage;
  // Only 2 and 9 have counts, so two keys are enough: a closes the page for 2, and b closes the
  // page for 9 and stays in LastKey.
  stage.Counts({0, 3, 0, 0, 0, 0, 0, 0, 12});
  stage.keys.Type("ab");
  pages::ShowPresentQualities(stage.run);
  EXPECT_EQ(StatementRows(stage),
            (std::vector<std::string>{
                FramedRow("  El número 2 aparece 3 veces, lo cual, en su proporción, indica: "),
                FramedRow("  El número 9 aparece 12 veces, lo cual, en su proporción, indica: ")}));
  EXPECT_EQ(stage.person.LastKey, 'b');
}

TEST(ShowPresentQualities, NoPresentValueShowsNothingAndWaitsForNoKey) {
  PageStage stage;
  // Text already on the screen must survive, so with no present value the function may not even
  // clear it.
  stage.console.WriteText("intacto");
  pages::ShowPresentQualities(stage.run);
  EXPECT_EQ(stage.keys.waits(), 0u);
  EXPECT_EQ(RowText(stage.screen(), 1), "intacto");
}

TEST(ShowPresentQualities, APageWithATwoDigitCountInFull) {
  PageStage stage;
  stage.Counts({12, 0, 0, 0, 0, 0, 0, 0, 0});
  stage.keys.Type(" ");
  pages::ShowPresentQualities(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"present_quality_count_12"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
}

TEST(ShowAbsentNumbers, AMissingNumberPageInFull) {
  PageStage stage;
  stage.Counts(kJuanPerez);
  stage.keys.Type("S   ");
  pages::ShowAbsentNumbers(stage.run);
  // One wait for the question and one each for 2, 4 and 6 make four, so index 2 is the page for 4.
  ASSERT_EQ(stage.keys.screens_at_waits().size(), 4u);
  EXPECT_TRUE(ScreenIs(stage.keys.screens_at_waits()[2], Golden{"absent_number_page"}));
}

TEST(ShowFailuresPage, TheZeroWording) {
  PageStage stage;
  // These counts hold no 4, which is what selects the wording for zero.
  stage.Counts(kJuanPerez);
  stage.keys.Type(" ");
  pages::ShowFailuresPage(stage.run);
  EXPECT_TRUE(ScreenIs(stage.screen(), Golden{"failures_zero"}));
  EXPECT_TRUE(testing_support::AllCellsColoured(stage.screen(), testing_support::kReportColour));
}

TEST(ShowFailuresPage, TheCountWrittenOnBothRowsWithNoSingular) {
  struct Case {
    std::int16_t fours;
    std::string_view row7, row8;
  };
  // A count of 1 keeps the plural words, and 12 checks that a two-digit count fits into both
  // sentences.
  const Case cases[] = {
      {1, "  La aparición del número 4 en 1 ocasiones, indica que ha habido,",
       "  o habrá 1 fracasos en el transcurso de la vida."},
      {12, "  La aparición del número 4 en 12 ocasiones, indica que ha habido,",
       "  o habrá 12 fracasos en el transcurso de la vida."},
  };
  for (const Case& c : cases) {
    PageStage stage;
    // Only the fourth count is set, the one for value 4, and the same number has to appear on rows
    // 7 and 8.
    stage.Counts({0, 0, 0, c.fours, 0, 0, 0, 0, 0});
    stage.keys.Type(" ");
    pages::ShowFailuresPage(stage.run);
    EXPECT_EQ(RowText(stage.screen(), 7), FramedRow(c.row7)) << c.fours;
    EXPECT_EQ(RowText(stage.screen(), 8), FramedRow(c.row8)) << c.fours;
  }
}

}  // namespace
