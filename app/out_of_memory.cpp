#include "app/out_of_memory.h"

#include <cstdlib>

namespace app {

bool RoomToStart() {
  // Not new(std::nothrow), which throws inside. Volatile, or the compiler may drop the pair and
  // take the answer as yes.
  void* volatile room = std::malloc(kRoomToStart);
  if (room == nullptr) return false;
  std::free(room);
  return true;
}

}  // namespace app
