// Ctrl-C and Ctrl-Break sent as events, the window closed, logoff and shutdown: the console's
// handler turns each into a request to end that the run's own thread acts on, giving the console
// back before the process ends.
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
  HANDLE wake() const;
  // The signal number (SIGINT, SIGBREAK, SIGTERM) of the first event that asked to end; 0 if none.
  static int ending();
  // The console is given back: a handler that waits for that before the process is ended may
  // return.
  void Restored();
};

}  // namespace windows
