// Entry point: opens the terminal, plays the run, and reports how it ended.
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/failure.h"
#include "console/terminal.h"
#include "flow/driver.h"

int main() {
  int status = 0;
  int signal = 0;
  std::string report;
  try {
    auto terminal = console::OpenTerminal();
    console::Console console(*terminal);
    status = flow::RunAnalysis(console);
  } catch (const console::ConsoleFailure& failure) {
    status = failure.code();
    report = failure.what();
  } catch (const console::SignalEnded& ended) {
    signal = ended.signal();
  }
  // The terminal is restored by now, so the report lands on the shell's screen.
  if (signal != 0) console::RaiseDefault(signal);
  if (!report.empty()) {
    std::printf("Runtime error %03d %s\n", status, report.c_str());
    std::fflush(stdout);
  }
  return status;
}
