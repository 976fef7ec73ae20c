// The console calls its handler on a thread of its own and hands it no object, so the little
// it needs lives in this file's static storage: whether an event asked to end, the interrupts
// not yet taken, and two events to signal. It is set while a CtrlEvents exists.
#include "windows/ctrl_events.h"

#include <atomic>

#include "console/failure.h"

namespace windows {
namespace {

// About five seconds after a close Windows ends the process whatever the handler does.
constexpr DWORD kRestoreWaitMs = 4000;

struct State {
  std::atomic<bool> closing{false};
  std::atomic<int> interrupts{0};
  HANDLE wake = nullptr;
  HANDLE restored = nullptr;
};

State state;

BOOL WINAPI OnCtrl(DWORD type) {
  if (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT) {
    ++state.interrupts;
    SetEvent(state.wake);
    return TRUE;
  }
  state.closing = true;
  SetEvent(state.wake);
  // Returning lets Windows end the process at once: first the console goes back.
  WaitForSingleObject(state.restored, kRestoreWaitMs);
  return TRUE;
}

}  // namespace

CtrlEvents::CtrlEvents() {
  state.closing = false;
  state.interrupts = 0;
  state.wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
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

HANDLE CtrlEvents::wake() { return state.wake; }

bool CtrlEvents::closing() { return state.closing; }

int CtrlEvents::TakeInterrupts() { return state.interrupts.exchange(0); }

void CtrlEvents::Restored() { SetEvent(state.restored); }

}  // namespace windows
