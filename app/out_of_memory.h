// Running out of memory, at start and later, reported with no allocation and no abort.
#pragma once

#include <string_view>

namespace app {

// The report of memory run out, for standard error; built at compile time, since there may be
// no room to build it.
inline constexpr std::string_view kOutOfMemoryLine = "Runtime error 101 no queda memoria\n";

// Whether there is room to begin. The C++ runtime sets aside, as the program loads, a store
// to throw exceptions from when memory is short; with too little memory to make it, the first
// failed allocation ends the program in std::terminate. So nothing that may throw is begun
// unless as much memory as that store takes, and more, is free now.
bool RoomToStart();

}  // namespace app
