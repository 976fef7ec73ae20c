// The requests answered with no terminal at all: help, version, a wrong command line, and the
// reading as text or JSON.
#pragma once

#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/platform.h"

namespace app {

// Writes the answer to `command` (any request but kRun) and returns the exit status: 0, 2 for
// a wrong command line, or 101 when standard output cannot take the answer (a closed pipe, a
// full disk); that failure is then reported on standard error, the one place left to say it.
int Answer(const CommandLine& command, Platform& platform);

// "Runtime error NNN <place>" and a line end: how a failure of the console or of the output is
// reported.
std::string RuntimeErrorLine(int code, std::string_view place);

}  // namespace app
