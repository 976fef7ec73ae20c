/*
 * Reads the console's settings on construction, switches to key-by-key input in Raw and writes the
 * saved values back in Restore.
 */
#include "windows/console_modes.h"

namespace windows {

ConsoleModes::ConsoleModes(HANDLE in, HANDLE out) : in_(in), out_(out) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // One failed read leaves saved_ false, which makes Restore do nothing and keeps attributes_ at
  // its default 0x07.
  saved_ = GetConsoleMode(in_, &input_mode_) && GetConsoleMode(out_, &output_mode_) &&
           GetConsoleCursorInfo(out_, &cursor_) && GetConsoleScreenBufferInfo(out_, &info);
  if (saved_) attributes_ = info.wAttributes;
  input_code_page_ = GetConsoleCP();
  output_code_page_ = GetConsoleOutputCP();
}

void ConsoleModes::Raw() {
  // Without processed input Ctrl-C comes as a key; without quick edit a click selects nothing
  // and so never holds up the output.
  DWORD mode = input_mode_ | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS;
  // Windows heeds the cleared quick edit bit only because ENABLE_EXTENDED_FLAGS is set above.
  mode &= ~(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_QUICK_EDIT_MODE |
            ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
  SetConsoleMode(in_, mode);
  // Only the visibility changes, and on a copy: cursor_ keeps the user's setting for Restore.
  CONSOLE_CURSOR_INFO shown = cursor_;
  shown.bVisible = TRUE;
  SetConsoleCursorInfo(out_, &shown);
}

void ConsoleModes::Restore() noexcept {
  if (!saved_) return;
  SetConsoleMode(in_, input_mode_);
  SetConsoleMode(out_, output_mode_);
  // 0 means the code page could not be read.
  if (input_code_page_ != 0) SetConsoleCP(input_code_page_);
  if (output_code_page_ != 0) SetConsoleOutputCP(output_code_page_);
  SetConsoleCursorInfo(out_, &cursor_);
  SetConsoleTextAttribute(out_, attributes_);
}

}  // namespace windows
