// The one place that picks the backend: the real terminal the program runs in.
#pragma once

#include <memory>

#include "console/backend.h"

namespace terminal {

// Puts the terminal under the program's control; destroying the result restores it.
// Throws ConsoleFailure when standard input or output is not a usable terminal.
std::unique_ptr<console::Backend> OpenTerminal();

// Ends the process by `signal` with its default action, after the terminal is restored.
[[noreturn]] void RaiseDefault(int signal);

}  // namespace terminal
