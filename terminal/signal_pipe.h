// Signals turned into bytes on a pipe, so that the key wait sees them beside the keyboard, and
// a crash that still leaves the terminal usable.
#pragma once

#include <termios.h>

#include <string_view>
#include <vector>

namespace terminal {

class SignalPipe {
 public:
  // Catches TERM, HUP, INT, QUIT, TSTP, CONT and WINCH as bytes on the pipe, ignores PIPE, and
  // on SEGV, BUS, FPE, ILL or ABRT sets `saved` on `input_fd` and writes `restore` to
  // `output_fd` before the signal goes on to the handler that was there before. Only one may
  // exist at a time.
  SignalPipe(int input_fd, const termios& saved, int output_fd, std::string_view restore);
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // The read end, to poll beside the keyboard.
  int fd() const;
  // The signals that arrived since the last call, in order.
  std::vector<int> Drain() const;

 private:
  int read_fd_ = -1;
};

}  // namespace terminal
