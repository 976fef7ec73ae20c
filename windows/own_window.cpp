#include "windows/own_window.h"

#include <windows.h>

namespace windows {

bool ConsoleIsOwnWindow() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

void AwaitKeyToClose() {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (in == INVALID_HANDLE_VALUE || !GetConsoleMode(in, &mode)) return;
  // The title says what the window waits for, where the cells the run left cannot.
  SetConsoleTitleW(L"Vidorazo: pulse una tecla para cerrar la ventana");
  FlushConsoleInputBuffer(in);
  INPUT_RECORD record;
  DWORD read = 0;
  while (ReadConsoleInputW(in, &record, 1, &read) && read == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace windows
