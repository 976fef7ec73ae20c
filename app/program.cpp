#include "app/program.h"

#include <new>
#include <string>

#include "app/answer.h"
#include "app/command_line.h"
#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"

namespace app {

int Program(std::span<const std::string_view> arguments, Platform& platform) {
  const CommandLine command = ParseCommandLine(arguments);
  const bool couple = command.request == Request::kCouple;
  if (command.request != Request::kRun && !couple) return Answer(command, platform);

  int status = 0;
  int signal = 0;
  std::string report;
  try {
    auto backend = platform.OpenConsole();
    console::Console console(*backend);
    status = couple ? flow::RunCouple(console) : flow::RunAnalysis(console);
  } catch (const console::ConsoleFailure& failure) {
    status = failure.code();
    report = failure.what();
  } catch (const console::SignalEnded& ended) {
    signal = ended.signal();
  } catch (const std::bad_alloc&) {
    status = console::ConsoleFailure::kWriteFailed;
    report = "al mostrar la pantalla: no queda memoria";
  } catch (...) {
    // Whatever else unwinds here must still end with a report and the console given back.
    status = console::ConsoleFailure::kWriteFailed;
    report = "al mostrar la pantalla: fallo interno";
  }
  // The console is given back by now, so the report lands on the shell's screen.
  if (signal != 0) return platform.EndedBy(signal);
  if (!report.empty()) platform.WriteOut(RuntimeErrorLine(status, report));
  return status;
}

}  // namespace app
