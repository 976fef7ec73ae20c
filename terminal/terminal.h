// The one place that picks the backend: the real terminal the program runs in.
#pragma once

#include <memory>

#include "console/backend.h"

namespace terminal {

// Puts the terminal under the program's control; destroying the result restores it. A run it
// ends from outside (RunEnded) sets `ending_signal` to the signal that asked for that, for the
// process to end by once the terminal is given back. Throws ConsoleFailure when standard input or
// output is not a usable terminal.
std::unique_ptr<console::Backend> OpenTerminal(int& ending_signal);

// Ends the process by `signal` with its default action, after the terminal is restored.
[[noreturn]] void RaiseDefault(int signal);

}  // namespace terminal
