// Signal handlers cannot be handed an object, so the little they need lives in this file's
// static storage: a flag for each signal, the first signal that asked to end, the pipe's write
// end, the saved terminal settings and the restore bytes for a crash, and the handlers to put
// back. It is the program's only mutable static state, set while a SignalPipe exists.
#include "terminal/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "console/failure.h"
#include "terminal/tty_write.h"

namespace terminal {
namespace {

constexpr std::array kCrashes = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::array kKeyboard = {SIGINT, SIGQUIT, SIGTSTP};
constexpr std::array kControl = {SIGTSTP, SIGCONT, SIGWINCH};  // the caught ones that do not end
constexpr std::size_t kMaxRestore = 256;

bool Listed(const auto& list, int signal) { return std::ranges::find(list, signal) != list.end(); }

// Every signal whose default action ends the process, real-time ones included.
bool EndsByDefault(int signal) {
  switch (signal) {
    case SIGKILL:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGCONT:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH: return false;
    default: return true;
  }
}

struct State {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t write_fd = -1;
  volatile sig_atomic_t ending = 0;
  volatile sig_atomic_t order = 0;  // counts TSTP and CONT, whose handlers never interrupt each other
  std::array<volatile sig_atomic_t, NSIG> came{};  // 0, or for TSTP and CONT the order it came in
  int input_fd = -1;
  int output_fd = -1;
  termios saved{};
  char restore[kMaxRestore] = {};
  std::size_t restore_length = 0;
  std::array<struct sigaction, NSIG> previous{};
  std::array<bool, NSIG> installed{};
};

State state;

void OnSignal(int signal) {
  const int saved_errno = errno;
  if (signal == SIGTSTP || signal == SIGCONT) {
    state.order = state.order + 1;
    state.came[signal] = state.order;
  } else {
    state.came[signal] = 1;
  }
  if (state.ending == 0 && !Listed(kControl, signal)) state.ending = signal;
  if (state.write_fd >= 0) {
    const unsigned char byte = 1;
    const ssize_t written = write(state.write_fd, &byte, 1);  // a full pipe wakes the wait already
    static_cast<void>(written);
  }
  errno = saved_errno;
}

void OnCrash(int signal) {
  tcsetattr(state.input_fd, TCSANOW, &state.saved);
  WriteQuietly(state.output_fd, state.restore, state.restore_length);
  sigaction(signal, &state.previous[signal], nullptr);
  // Pending until this handler returns; a real fault also recurs at the faulting instruction.
  raise(signal);
}

struct sigaction Action(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  if (handler == OnSignal)
    for (const int signal : kControl) sigaddset(&action.sa_mask, signal);
  action.sa_flags = 0;  // no SA_RESTART: a blocked write or mode change returns to be checked
  return action;
}

void Install(int signal, void (*handler)(int)) {
  const struct sigaction action = Action(handler);
  state.installed[signal] = sigaction(signal, &action, &state.previous[signal]) == 0;
  // A signal ignored from the start (nohup) stays ignored: it would not end the process.
  if (state.installed[signal] && handler == OnSignal && state.previous[signal].sa_handler == SIG_IGN &&
      !Listed(kControl, signal)) {
    sigaction(signal, &state.previous[signal], nullptr);
    state.installed[signal] = false;
  }
}

}  // namespace

SignalPipe::SignalPipe(int input_fd, const termios& saved, int output_fd, std::string_view restore) {
  if (state.armed) throw std::logic_error("a second SignalPipe");
  if (restore.size() > kMaxRestore) restore = restore.substr(0, kMaxRestore);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed,
                                  errno == EMFILE || errno == ENFILE
                                      ? "al preparar el teclado: hay demasiados archivos abiertos"
                                      : "al preparar el teclado");
  read_fd_ = fds[0];
  state.write_fd = fds[1];
  state.ending = 0;
  state.order = 0;
  for (auto& came : state.came) came = 0;
  state.input_fd = input_fd;
  state.output_fd = output_fd;
  state.saved = saved;
  std::memcpy(state.restore, restore.data(), restore.size());
  state.restore_length = restore.size();
  state.armed = 1;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal == SIGPIPE) {
      Install(signal, SIG_IGN);
    } else if (Listed(kCrashes, signal)) {
      Install(signal, OnCrash);
    } else if (EndsByDefault(signal) || Listed(kControl, signal)) {
      Install(signal, OnSignal);  // fails, and is skipped, for those the C library keeps
    }
  }
}

SignalPipe::~SignalPipe() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (!state.installed[signal]) continue;
    if (Listed(kKeyboard, signal)) {
      const struct sigaction ignore = Action(SIG_IGN);
      sigaction(signal, &ignore, nullptr);
    } else {
      sigaction(signal, &state.previous[signal], nullptr);
    }
    state.installed[signal] = false;
  }
  const int write_fd = state.write_fd;
  state.write_fd = -1;
  close(write_fd);
  close(read_fd_);
  state.armed = 0;
}

int SignalPipe::fd() const { return read_fd_; }

std::vector<int> SignalPipe::Drain() const {
  std::vector<int> signals;
  if (!pending()) return signals;  // no flag, so no byte but one a finished Drain left
  // Before the flags, so that a signal coming meanwhile leaves a byte for the next wait.
  DropPending(read_fd_);
  const auto take = [&](int signal) {
    const int came = state.came[signal];
    if (came != 0) state.came[signal] = 0;
    return came;
  };
  const auto add = [&](int signal) {
    if (take(signal)) signals.push_back(signal);
  };
  if (state.ending != 0) add(state.ending);
  for (int signal = 1; signal < NSIG; ++signal)
    if (!Listed(kControl, signal)) add(signal);
  const int stop = take(SIGTSTP);
  const int go_on = take(SIGCONT);
  if (stop != 0 || go_on != 0) signals.push_back(stop > go_on ? SIGTSTP : SIGCONT);
  add(SIGWINCH);
  return signals;
}

bool SignalPipe::continued() { return state.came[SIGCONT] != 0; }

int SignalPipe::ending() { return state.ending; }

bool SignalPipe::pending() {
  for (int signal = 1; signal < NSIG; ++signal)
    if (state.came[signal]) return true;
  return false;
}

void SignalPipe::StopAsByDefault() {
  const struct sigaction by_default = Action(SIG_DFL);
  struct sigaction caught {};
  sigaction(SIGTSTP, &by_default, &caught);
  raise(SIGTSTP);  // delivered before raise returns: the process stops here, or the kernel drops it
  sigaction(SIGTSTP, &caught, nullptr);
}

TtouIgnored::TtouIgnored() {
  const struct sigaction ignore = Action(SIG_IGN);
  sigaction(SIGTTOU, &ignore, &previous_);
}

TtouIgnored::~TtouIgnored() { sigaction(SIGTTOU, &previous_, nullptr); }

}  // namespace terminal
