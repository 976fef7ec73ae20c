// The console calls its handler on a thread of its own and hands it no object, so the little
// it needs lives in this file's static storage: the first event that asked to end and two
// events to signal. It is set while a CtrlEvents exists.
#include "windows/ctrl_events.h"

#include <atomic>
#include <csignal>

#include "console/failure.h"

namespace windows {
namespace {

// About five seconds after a close Windows ends the process whatever the handler does.
constexpr DWORD kRestoreWaitMs = 4000;

struct State {
  std::atomic<int> ending{0};
  HANDLE wake = nullptr;
  HANDLE restored = nullptr;
};

State state;

int SignalFor(DWORD type) {
  switch (type) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;  // closing, logoff, shutdown
  }
}

BOOL WINAPI OnCtrl(DWORD type) {
  int none = 0;
  state.ending.compare_exchange_strong(none, SignalFor(type));
  SetEvent(state.wake);
  // Returning from these lets Windows end the process at once: first the console goes back.
  if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
    WaitForSingleObject(state.restored, kRestoreWaitMs);
  return TRUE;
}

}  // namespace

CtrlEvents::CtrlEvents() {
  state.ending = 0;
  state.wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  state.restored = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!state.wake || !state.restored || !SetConsoleCtrlHandler(OnCtrl, TRUE)) {
    if (state.wake) CloseHandle(state.wake);
    if (state.restored) CloseHandle(state.restored);
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "al leer el teclado");
  }
}

CtrlEvents::~CtrlEvents() {
  Restored();
  SetConsoleCtrlHandler(OnCtrl, FALSE);
  // A handler still waiting holds the handles: they go with the process.
}

HANDLE CtrlEvents::wake() const { return state.wake; }

int CtrlEvents::ending() { return state.ending; }

void CtrlEvents::Restored() { SetEvent(state.restored); }

}  // namespace windows
