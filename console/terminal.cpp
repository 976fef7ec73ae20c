/*
 * OpenTerminal here always throws; RaiseDefault ends the process through the signal's default
 * action.
 */
#include "console/terminal.h"

#include <csignal>
#include <cstdlib>

#include "console/failure.h"

namespace console {

// Replaced by the ncurses backend.
std::unique_ptr<Backend> OpenTerminal() {
  throw ConsoleFailure(ConsoleFailure::kWriteFailed, "sin terminal");
}

void RaiseDefault(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Reached only if the raised signal did not end the process.
  std::abort();
}

}  // namespace console
