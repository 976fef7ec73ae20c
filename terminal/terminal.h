// The one place that picks the backend: the real terminal the program runs in.
#pragma once

#include <memory>

#include "console/backend.h"
#include "console/failure.h"

namespace terminal {

// Puts the terminal under the program's control, as the device's display and input; destroying
// the result restores it. A run a signal ends throws RunEnded with that signal in its Ending.
// Throws ConsoleFailure when standard input or output is not a usable terminal.
std::unique_ptr<console::Backend> OpenTerminal();

// The signal a process whose run was ended from outside ends by, once the terminal is given back.
int ExitSignal(const console::Ending& ending);

// Ends the process by `signal` with its default action, after the terminal is restored.
[[noreturn]] void RaiseDefault(int signal);

}  // namespace terminal
