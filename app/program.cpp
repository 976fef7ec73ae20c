#include "app/program.h"

#include <new>
#include <string>

#include "app/answer.h"
#include "app/command_line.h"
#include "app/out_of_memory.h"
#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"
#include "flow/play.h"

namespace app {

namespace {

int Run(bool couple, Platform& platform) {
  const flow::OpenConsole open = [&platform] { return platform.OpenConsole(); };
  const flow::Outcome outcome =
      couple ? flow::PlayRun(open, [](console::Console& console) { return flow::RunCouple(console); })
             : flow::PlayRun(open, [](console::Console& console) { return flow::RunAnalysis(console); });
  // The console is given back by now, so the report lands on the shell's screen.
  if (outcome.ended) return platform.Ended(*outcome.ended);
  if (outcome.out_of_memory) {
    platform.WriteError(kOutOfMemoryLine);
    return outcome.status;
  }
  if (!outcome.failure.empty()) platform.Report(RuntimeErrorLine(outcome.status, outcome.failure));
  return outcome.status;
}

}  // namespace

int Program(std::span<const std::string_view> arguments, Platform& platform) {
  try {
    const CommandLine command = ParseCommandLine(arguments);
    const bool couple = command.request == Request::kCouple;
    if (command.request != Request::kRun && !couple) return Answer(command, platform);
    return Run(couple, platform);
  } catch (const std::bad_alloc&) {
    // Also from the reports of the run's end, with what the run held given back.
    return ReportOutOfMemory(platform);
  }
}

}  // namespace app
