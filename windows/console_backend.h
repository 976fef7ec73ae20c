// The Windows console edition's backend: the console's own cells and key events, no terminal
// emulation.
#pragma once

#include <memory>

#include "console/backend.h"

namespace windows {

// Takes over the console of standard input and output; destroying the result gives it back.
// Throws ConsoleFailure when either is not a console.
std::unique_ptr<console::Backend> OpenConsole();

// The exit status of a run that a Ctrl-C, Ctrl-Break or close ended: Windows' own for it.
inline constexpr int kEndedByCtrlEvent = static_cast<int>(0xC000013AU);

}  // namespace windows
