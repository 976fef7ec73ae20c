// The built-in description of an xterm-compatible terminal: what every modern emulator (and
// the web page's) understands, for wherever no terminfo entry describes the display.
#pragma once

#include "console/renderer.h"

namespace console {

// 16 colours, clear, sgr0, bold, cup, cuf, el, ech, and erases that fill with the background.
Capabilities XtermCapabilities();

}  // namespace console
