#include "app/program.h"

#include "app/answer.h"
#include "app/command_line.h"
#include "flow/driver.h"
#include "flow/play.h"

namespace app {

int Program(std::span<const std::string_view> arguments, Platform& platform) {
  const CommandLine command = ParseCommandLine(arguments);
  const bool couple = command.request == Request::kCouple;
  if (command.request != Request::kRun && !couple) return Answer(command, platform);

  const flow::OpenConsole open = [&platform] { return platform.OpenConsole(); };
  const flow::Outcome outcome =
      couple ? flow::PlayRun(open, [](console::Console& console) { return flow::RunCouple(console); })
             : flow::PlayRun(open);
  // The console is given back by now, so the report lands on the shell's screen.
  if (outcome.ended) return platform.Ended(*outcome.ended);
  if (!outcome.failure.empty()) platform.WriteOut(RuntimeErrorLine(outcome.status, outcome.failure));
  return outcome.status;
}

}  // namespace app
