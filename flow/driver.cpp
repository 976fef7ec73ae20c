#include "flow/driver.h"

#include "flow/entry.h"

namespace flow {

void SetReportColours(Run& run) {
  run.console.ClearScreen();
  run.console.SetTextColour(14);
  run.console.SetBackground(1);
}

int RunAnalysis(console::Console& console) {
  PersonRecord person;
  Run run{console, person};
  // The interrupt keys are already plain keys: the terminal is in raw mode from its start.
  SetReportColours(run);
  console.ClearScreen();
  ResetPerson(person);
  AskNameAndDate(run);
  console.SetTextColour(7);
  console.SetBackground(0);
  console.ClearScreen();
  console.MoveCursor(1, 13);
  console.Flush();
  return 0;
}

}  // namespace flow
