// The whole program, whatever the platform: the command line answered, or the full-screen run
// played and how it ended reported.
#pragma once

#include <span>
#include <string_view>

#include "app/platform.h"

namespace app {

// `arguments` are those after the program's name, in UTF-8; returns the exit status.
int Program(std::span<const std::string_view> arguments, Platform& platform);

}  // namespace app
