// A console window that opened for this program alone (a double-click, a shortcut) closes the
// moment the program ends; what the run left on it is kept in view until a key is pressed.
#pragma once

namespace windows {

// No other program (a shell) shares this program's console.
bool ConsoleIsOwnWindow();

// Waits for a key pressed from now on: those typed before it are dropped, so a key still held
// from the run's last page does not close the window. Returns at once when the input is no console.
void AwaitKeyToClose();

}  // namespace windows
