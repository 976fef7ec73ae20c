#include "app/out_of_memory.h"

#include <cstdlib>

#include "console/failure.h"

namespace app {

bool RoomToStart() {
  // Not new(std::nothrow), which throws inside. Volatile, or the compiler may drop the pair and
  // take the answer as yes.
  void* volatile room = std::malloc(kRoomToStart);
  if (room == nullptr) return false;
  std::free(room);
  return true;
}

int ReportOutOfMemory(Platform& platform) {
  platform.WriteError(kOutOfMemoryLine);
  return console::ConsoleFailure::kWriteFailed;
}

}  // namespace app
