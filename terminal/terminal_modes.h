// The terminal's line settings: saved at start, raw while the program runs, put back at the end.
#pragma once

#include <termios.h>

#include "console/size_notice.h"

namespace terminal {

class TerminalModes {
 public:
  // Saves the settings of `fd`. Throws ConsoleFailure(100) when `fd` is no terminal.
  explicit TerminalModes(int fd);

  // Every byte as it comes: no echo, no line editing, no signals from Ctrl-C, Ctrl-Z or Ctrl-\,
  // no translation of CR or NL either way, no flow control. False, with nothing changed, when a
  // signal interrupted it (as the continue after a stop for a change from the background
  // does); throws ConsoleFailure(100) on any other failure.
  bool Raw();
  // The saved settings back; safe to call at any time and more than once.
  void Restore() noexcept;
  const termios& saved() const { return saved_; }

 private:
  int fd_;
  termios saved_{};
};

// The window's size in cells, {0, 0} when the terminal does not say.
console::WindowSize AskWindowSize(int fd);

}  // namespace terminal
