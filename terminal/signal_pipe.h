// Signals turned into flags and a wake-up byte on a pipe, so that the key wait sees them beside
// the keyboard, and a crash that still leaves the terminal usable.
#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>
#include <vector>

namespace terminal {

class SignalPipe {
 public:
  // Catches every signal whose default action ends the process (but those ignored from the
  // start), and TSTP, CONT and WINCH, as flags with a byte on the pipe; ignores PIPE. On SEGV, BUS, FPE, ILL,
  // ABRT, TRAP or SYS it sets `saved` on `input_fd` and writes `restore` to `output_fd` (best not blocking)
  // before the signal goes on to the handler that was there before. Handlers interrupt system calls rather
  // than restart them, so that no wait outlasts a signal. Only one may exist at a time. Throws
  // ConsoleFailure(100) when the pipe cannot be made (too many open files).
  SignalPipe(int input_fd, const termios& saved, int output_fd, std::string_view restore);
  // Puts the handlers back, except that the keyboard's INT, QUIT and TSTP stay ignored: once the
  // terminal's modes are back they may come at any moment, and must not end a finished run.
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // The read end, readable while a signal's byte is on it, to poll beside the keyboard.
  int fd() const;
  // The signals that came since the last call, each once however often it came: a signal that
  // ends the process first, then TSTP or CONT, whichever came last, then WINCH. Reads the
  // pipe's bytes only while a signal is there to give.
  std::vector<int> Drain() const;
  // Whether a CONT came that Drain has not given yet: a stop decided on is then not made.
  static bool continued();
  // The first signal that came asking the process to end, 0 while none has.
  static int ending();
  // Whether a signal came that Drain has not given yet; its byte may be gone, taken by a write
  // that waited for room.
  static bool pending();
  // Stops the process as SIGTSTP's own default would, until a SIGCONT: not at all in an orphaned
  // process group (xterm -e), where the kernel discards that stop since nothing would continue it.
  static void StopAsByDefault();

 private:
  int read_fd_ = -1;
};

// While it lives SIGTTOU is ignored: a process in the background may then write to its
// terminal and set its modes without being stopped, as it must to give the terminal back.
class TtouIgnored {
 public:
  TtouIgnored();
  ~TtouIgnored();
  TtouIgnored(const TtouIgnored&) = delete;
  TtouIgnored& operator=(const TtouIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace terminal
