// Signal handlers cannot be handed an object, so the little they need lives in this file's
// static storage: the pipe's write end, the saved terminal settings and the restore bytes for
// a crash, and the handlers to put back. It is the program's only mutable static state, set
// while a SignalPipe exists.
#include "terminal/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "terminal/tty_write.h"

namespace terminal {
namespace {

constexpr std::array kForwarded = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::array kCrashes = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxRestore = 256;

struct State {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t write_fd = -1;
  int input_fd = -1;
  int output_fd = -1;
  termios saved{};
  char restore[kMaxRestore] = {};
  std::size_t restore_length = 0;
  struct sigaction previous_pipe {};
  std::array<struct sigaction, kForwarded.size()> previous_forwarded{};
  std::array<struct sigaction, kCrashes.size()> previous_crash{};
};

State state;

void OnForwarded(int signal) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  if (state.write_fd >= 0) {
    const ssize_t written = write(state.write_fd, &byte, 1);  // a full pipe drops the byte
    static_cast<void>(written);
  }
  errno = saved_errno;
}

void OnCrash(int signal) {
  tcsetattr(state.input_fd, TCSANOW, &state.saved);
  WriteQuietly(state.output_fd, state.restore, state.restore_length);
  for (std::size_t i = 0; i < kCrashes.size(); ++i) {
    if (kCrashes[i] == signal) sigaction(signal, &state.previous_crash[i], nullptr);
  }
  // Pending until this handler returns; a real fault also recurs at the faulting instruction.
  raise(signal);
}

void Install(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, previous);
}

}  // namespace

SignalPipe::SignalPipe(int input_fd, const termios& saved, int output_fd, std::string_view restore) {
  if (state.armed) throw std::logic_error("a second SignalPipe");
  if (restore.size() > kMaxRestore) restore = restore.substr(0, kMaxRestore);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe");
  read_fd_ = fds[0];
  state.write_fd = fds[1];
  state.input_fd = input_fd;
  state.output_fd = output_fd;
  state.saved = saved;
  std::memcpy(state.restore, restore.data(), restore.size());
  state.restore_length = restore.size();
  state.armed = 1;
  Install(SIGPIPE, SIG_IGN, &state.previous_pipe);
  for (std::size_t i = 0; i < kForwarded.size(); ++i)
    Install(kForwarded[i], OnForwarded, &state.previous_forwarded[i]);
  for (std::size_t i = 0; i < kCrashes.size(); ++i) Install(kCrashes[i], OnCrash, &state.previous_crash[i]);
}

SignalPipe::~SignalPipe() {
  for (std::size_t i = 0; i < kCrashes.size(); ++i) sigaction(kCrashes[i], &state.previous_crash[i], nullptr);
  for (std::size_t i = 0; i < kForwarded.size(); ++i)
    sigaction(kForwarded[i], &state.previous_forwarded[i], nullptr);
  sigaction(SIGPIPE, &state.previous_pipe, nullptr);
  const int write_fd = state.write_fd;
  state.write_fd = -1;
  close(write_fd);
  close(read_fd_);
  state.armed = 0;
}

int SignalPipe::fd() const { return read_fd_; }

std::vector<int> SignalPipe::Drain() const {
  std::vector<int> signals;
  unsigned char bytes[64];
  for (;;) {
    const ssize_t n = read(read_fd_, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return signals;
    signals.insert(signals.end(), bytes, bytes + n);
  }
}

}  // namespace terminal
