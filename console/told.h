// What the run tells along with its frames, beside the cells: the screen's words, what it waits
// for and which run it is. A display that can use it (the page) is given it before each frame
// and each wait; the others ignore it.
#pragma once

#include "console/wait.h"
#include "console/words.h"

namespace console {

struct Told {
  const Words& words;
  const Wait& wait;
  RunKind run;
};

}  // namespace console
