// Ctrl-C and Ctrl-Break that come as events, the window closed, logoff and shutdown, as the
// console's handler hears of them on a thread of its own. Ctrl-C and Ctrl-Break never end the
// run: they are handed to it as the key they are, Ctrl-C. The others ask it to end, and the
// handler holds the process until the run has given the console back.
#pragma once

#include <windows.h>

namespace windows {

// While one exists, the program's handler is installed.
class CtrlEvents {
 public:
  CtrlEvents();
  ~CtrlEvents();
  CtrlEvents(const CtrlEvents&) = delete;
  CtrlEvents& operator=(const CtrlEvents&) = delete;

  // Signalled when an event has come: for a wait beside the keyboard's.
  static HANDLE wake();
  // Whether the window is closing or the session ending.
  static bool closing();
  // The number of Ctrl-C and Ctrl-Break events since the last call.
  static int TakeInterrupts();
  // The console is given back: a handler that waits for that before the process is ended may
  // return.
  static void Restored();
};

}  // namespace windows
