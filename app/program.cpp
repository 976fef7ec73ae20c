#include "app/program.h"

#include <new>
#include <string>

#include "app/answer.h"
#include "app/command_line.h"
#include "app/out_of_memory.h"
#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"

namespace app {

namespace {

int Run(Platform& platform) {
  int status = 0;
  int signal = 0;
  std::string report;
  try {
    auto backend = platform.OpenConsole();
    console::Console console(*backend);
    status = flow::RunAnalysis(console);
  } catch (const console::ConsoleFailure& failure) {
    status = failure.code();
    report = failure.what();
  } catch (const console::SignalEnded& ended) {
    signal = ended.signal();
  } catch (const std::bad_alloc&) {
    platform.WriteError(kOutOfMemoryLine);
    return console::ConsoleFailure::kWriteFailed;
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

}  // namespace

int Program(std::span<const std::string_view> arguments, Platform& platform) {
  try {
    const CommandLine command = ParseCommandLine(arguments);
    return command.request == Request::kRun ? Run(platform) : Answer(command, platform);
  } catch (const std::bad_alloc&) {
    // Also from the reports of the run's end, with what the run held given back.
    platform.WriteError(kOutOfMemoryLine);
    return console::ConsoleFailure::kWriteFailed;
  }
}

}  // namespace app
