#include "flow/driver.h"

#include <array>

#include "flow/entry.h"
#include "numerology/name_tallies.h"
#include "numerology/person_record.h"
#include "pages/analysis_pages.h"
#include "pages/closing_screen.h"
#include "pages/couple_page.h"
#include "pages/intro_screen.h"
#include "pages/qualities_pages.h"
#include "pages/run.h"
#include "pages/saturn_page.h"
#include "pages/title_screen.h"

namespace flow {
namespace {

using Page = void (*)(pages::Run&);

// The result pages in the order they are shown; each relies on the ones before it.
constexpr std::array<Page, 9> kResultPages = {
    pages::ShowTemperamentPage, pages::ShowDestinyPage,  pages::ShowFinalPage,
    pages::ShowOuterPage,       pages::ShowInnerPage,    pages::ShowPresentQualities,
    pages::ShowAbsentNumbers,   pages::ShowFailuresPage, pages::ShowSaturnSquare,
};

constexpr int kReportForeground = 14;
constexpr int kReportBackground = 1;
constexpr int kClosingForeground = 7;
constexpr int kClosingBackground = 0;

// Yellow on blue for what follows; the title screen's own clear makes the screen blue.
void SetReportColours(console::Console& console) {
  console.SetTextColour(kReportForeground);
  console.SetBackground(kReportBackground);
}

void ShowClosing(pages::Run& run) {
  run.console.SetTextColour(kClosingForeground);
  run.console.SetBackground(kClosingBackground);
  pages::ShowClosingScreen(run);
  run.console.Expect(console::Wait::Of(console::Wait::Kind::kEnd));
  run.console.Flush();
}

}  // namespace

int RunAnalysis(console::Console& console) {
  numerology::PersonRecord person{};
  return RunAnalysis(console, person);
}

int RunAnalysis(console::Console& console, numerology::PersonRecord& person) {
  pages::Run run{console, person};
  // The interrupt keys are plain keys already: the terminal is in raw mode from its start.
  SetReportColours(console);
  pages::ShowTitleScreen(run);
  numerology::ResetPerson(person);
  pages::ShowIntroScreen(run);
  AskNameAndDate(run);
  for (Page page : kResultPages) {
    console.ClearScreen();
    page(run);
  }
  ShowClosing(run);
  return 0;
}

int RunCouple(console::Console& console) {
  numerology::Couple couple{};
  return RunCouple(console, couple);
}

int RunCouple(console::Console& console, numerology::Couple& couple) {
  pages::Run run{console, couple.first};
  console.SetRun(console::RunKind::kCouple);
  SetReportColours(console);
  pages::ShowTitleScreen(run);
  numerology::ResetPerson(couple.first);
  numerology::ResetPerson(couple.second);
  pages::ShowIntroScreen(run);
  AskTwoNames(console, couple);
  numerology::NameNumber(couple.first);
  numerology::NameNumber(couple.second);
  console.ClearScreen();
  couple.first.LastKey = pages::ShowCoupleSquare(console, couple);
  ShowClosing(run);
  return 0;
}

}  // namespace flow
