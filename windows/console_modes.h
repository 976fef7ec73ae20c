// The Windows console's settings the run changes, saved when it starts and given back as they
// were: the input and output modes, the code pages, the cursor and the colours.
#pragma once

#include <windows.h>

namespace windows {

class ConsoleModes {
 public:
  // Saves the settings of `in` and `out`; where either is no console, nothing is given back.
  ConsoleModes(HANDLE in, HANDLE out);
  // Keys one by one, unechoed, Ctrl-C among them; resizes reported; the cursor shown.
  void Raw();
  void Restore() noexcept;
  // The colours of the user's text, for what the run clears outside its own cells.
  WORD attributes() const { return attributes_; }

 private:
  HANDLE in_;
  HANDLE out_;
  bool saved_ = false;
  DWORD input_mode_ = 0;
  DWORD output_mode_ = 0;
  UINT input_code_page_ = 0;
  UINT output_code_page_ = 0;
  CONSOLE_CURSOR_INFO cursor_{};
  WORD attributes_ = 0x07;
};

}  // namespace windows
