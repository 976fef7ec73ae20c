// Entry point: answers the command line, or opens the terminal, plays the run, and reports how
// it ended.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/answer.h"
#include "app/command_line.h"
#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"
#include "terminal/terminal.h"

int main(int argc, char** argv) try {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  if (command.request != app::Request::kRun) return app::Answer(command);

  int status = 0;
  int signal = 0;
  std::string report;
  try {
    auto terminal = terminal::OpenTerminal();
    console::Console console(*terminal);
    status = flow::RunAnalysis(console);
  } catch (const console::ConsoleFailure& failure) {
    status = failure.code();
    report = failure.what();
  } catch (const console::SignalEnded& ended) {
    signal = ended.signal();
  } catch (const std::bad_alloc&) {
    status = console::ConsoleFailure::kWriteFailed;
    report = "al mostrar la pantalla: no queda memoria";
  } catch (...) {
    // Whatever else unwinds here must still end with a report and the terminal restored.
    status = console::ConsoleFailure::kWriteFailed;
    report = "al mostrar la pantalla: fallo interno";
  }
  // The terminal is restored by now, so the report lands on the shell's screen.
  if (signal != 0) terminal::RaiseDefault(signal);
  if (!report.empty()) {
    std::printf("Runtime error %03d %s\n", status, report.c_str());
    std::fflush(stdout);
  }
  return status;
} catch (...) {
  // Nothing may reach std::terminate: the command line's answers fail here too.
  std::printf("Runtime error %03d fallo interno\n", console::ConsoleFailure::kWriteFailed);
  std::fflush(stdout);
  return console::ConsoleFailure::kWriteFailed;
}
