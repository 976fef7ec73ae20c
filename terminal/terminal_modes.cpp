/*
 * Keeps the settings captured at construction as the base for both directions: raw mode is an
 * edited copy, and restoring writes the original back. The window size query shares none of that
 * state.
 */
#include "terminal/terminal_modes.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"

namespace terminal {

TerminalModes::TerminalModes(int fd) : fd_(fd) {
  if (tcgetattr(fd_, &saved_) != 0)
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "al preparar el teclado");
}

bool TerminalModes::Raw() {
  // Starting from the saved copy, a retry after false builds the same settings again.
  termios raw = saved_;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // With VTIME at 0, a blocking read waits untimed for its first byte.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSANOW keeps keys typed ahead before the program started.
  if (tcsetattr(fd_, TCSANOW, &raw) == 0) return true;
  if (errno == EINTR) return false;
  throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "al preparar el teclado");
}

void TerminalModes::Restore() noexcept { tcsetattr(fd_, TCSANOW, &saved_); }

console::WindowSize AskWindowSize(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return console::WindowSize{ws.ws_row, ws.ws_col};
}

}  // namespace terminal
