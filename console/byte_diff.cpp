// The byte diff apart from the cells', so that a display of cells links no byte renderer.
#include <utility>

#include "console/screen_diff.h"

namespace console {

std::string ByteDiff::Next(const Screen& screen, WindowSize size, const Capabilities& caps) {
  if (drawn_for_ != size) shown_.reset();
  drawn_for_ = size;
  ByteUpdate update = Render(shown_, screen, caps, size);
  shown_ = update.after;
  return std::move(update.bytes);
}

}  // namespace console
