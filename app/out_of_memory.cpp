#include "app/out_of_memory.h"

#include <cstddef>
#include <cstdlib>

namespace app {

bool RoomToStart() {
  // Above the runtime's store for exceptions (some 72 KiB with 64-bit libstdc++), so that the
  // store was made if this much is free; large enough for malloc to map it alone, with no heap
  // padding asked besides. Not new(std::nothrow), which throws inside.
  constexpr std::size_t kRoom = std::size_t{128} * 1024;
  // Volatile, or the compiler may drop the pair and take the answer as yes.
  void* volatile room = std::malloc(kRoom);
  if (room == nullptr) return false;
  std::free(room);
  return true;
}

}  // namespace app
