// Running out of memory, at start and later, reported with no allocation and no abort.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>

#include "app/platform.h"

namespace app {

// The report of memory run out, for standard error; built at compile time, since there may be
// no room to build it.
inline constexpr std::string_view kOutOfMemoryLine = "Runtime error 101 no queda memoria\n";

// Whether there is room to begin. The C++ runtime sets aside, as the program loads, a store
// to throw exceptions from when memory is short; with too little memory to make it, the first
// failed allocation ends the program in std::terminate. So nothing that may throw is begun
// unless as much memory as that store takes, and more, is free now.
bool RoomToStart();

// What RoomToStart asks for: above the runtime's store for exceptions (some 72 KiB with 64-bit
// libstdc++), so that the store was made if this much is free; large enough for malloc to map it
// alone, with no heap padding asked besides.
inline constexpr std::size_t kRoomToStart = std::size_t{128} * 1024;

// Says on standard error that memory ran out; returns the exit status that says so.
int ReportOutOfMemory(Platform& platform);

// A platform's whole program, `body`, begun only with room to start; memory run out then, or
// anywhere in it, reported as ReportOutOfMemory reports it.
template <typename Body>
int WithRoomToStart(Platform& platform, Body body) {
  if (!RoomToStart()) return ReportOutOfMemory(platform);
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ReportOutOfMemory(platform);
  }
}

}  // namespace app
