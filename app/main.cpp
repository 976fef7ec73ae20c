// Entry point: opens the terminal, plays the run, and reports how it ended.
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"
#include "terminal/terminal.h"

int main() {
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
  }
  // The terminal is restored by now, so the report lands on the shell's screen.
  if (signal != 0) terminal::RaiseDefault(signal);
  if (!report.empty()) {
    std::printf("Runtime error %03d %s\n", status, report.c_str());
    std::fflush(stdout);
  }
  return status;
}
