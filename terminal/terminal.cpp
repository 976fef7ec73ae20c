#include "terminal/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "console/backend_state.h"
#include "console/failure.h"
#include "console/key_decoder.h"
#include "console/renderer.h"
#include "console/size_notice.h"
#include "terminal/signal_pipe.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminfo.h"
#include "terminal/tty_write.h"
#include "terminal/wakeup.h"

namespace terminal {
namespace {

constexpr int kIn = 0;
constexpr int kOut = 1;
constexpr std::string_view kPasteOn = "\x1b[?2004h";
constexpr std::string_view kPasteOff = "\x1b[?2004l";
const char* const kReadPlace = "al leer el teclado";

int CheckedIn() {
  if (!isatty(kIn))
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed,
                                  "al leer el teclado: la entrada no es una terminal");
  return kIn;
}

int CheckedOut() {
  if (!isatty(kOut))
    throw console::ConsoleFailure(console::ConsoleFailure::kWriteFailed,
                                  "al escribir en la pantalla: la salida no es una terminal");
  return kOut;
}

bool HungUp(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

class TerminalBackend final : public console::Backend {
 public:
  TerminalBackend()
      : in_(CheckedIn()),
        out_(CheckedOut()),
        terminfo_(out_),
        caps_(terminfo_.capabilities()),
        restore_(terminfo_.ResetString() + std::string(kPasteOff)),
        modes_(in_),
        signals_(in_, modes_.saved(), out_, restore_),
        decoder_(terminfo_.KeyStrings()) {
    size_ = WindowSizeNow();
    EnterRaw();
  }

  ~TerminalBackend() override { Restore(); }

  void Show(const console::Screen& screen) override {
    HandleSignals();
    if (const std::string bytes = state_.Frame(screen, size_, caps_); !bytes.empty()) WriteAll(out_, bytes);
  }

  console::Key WaitKey(const console::Screen& screen) override {
    for (;;) {
      Show(screen);
      if (const std::optional<console::Key> key = state_.TakeKey()) return *key;
      AwaitInput();
    }
  }

 private:
  console::WindowSize WindowSizeNow() const {
    const console::WindowSize asked = AskWindowSize(out_);
    if (asked.rows > 0 && asked.columns > 0) return asked;
    const console::WindowSize listed = terminfo_.DefaultSize();
    if (listed.rows > 0 && listed.columns > 0) return listed;
    return console::WindowSize{console::Screen::kRows, console::Screen::kColumns};
  }

  void EnterRaw() {
    modes_.Raw();
    restored_ = false;
    WriteAll(out_, kPasteOn);
    state_.RedrawAll();
  }

  void Restore() noexcept {
    if (restored_) return;
    restored_ = true;
    WriteQuietly(out_, restore_.data(), restore_.size());
    modes_.Restore();
  }

  void HandleSignals() {
    for (const int signal : signals_.Drain()) {
      switch (signal) {
        case SIGWINCH:
          size_ = WindowSizeNow();
          state_.RedrawAll();  // any resize redraws everything
          break;
        case SIGTSTP:
          Restore();
          raise(SIGSTOP);
          EnterRaw();
          size_ = WindowSizeNow();
          own_stop_ = true;  // the SIGCONT that ended this stop needs no second redraw
          break;
        case SIGCONT:
          if (!own_stop_) {
            EnterRaw();
            size_ = WindowSizeNow();
          }
          own_stop_ = false;
          break;
        case SIGHUP:
          // A hangup because the terminal went away is a failed read, not a request to stop.
          if (HungUp(in_)) throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
          [[fallthrough]];
        default: Restore(); throw console::SignalEnded(signal);
      }
    }
  }

  void AwaitInput() {
    pollfd fds[2] = {{in_, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, decoder_.TimeoutMs());
    std::vector<console::Key> keys;
    switch (AfterPoll(ready, ready < 0 ? errno : 0, fds[0].revents)) {
      case Wakeup::kSignal: return;  // handled by the next Show
      case Wakeup::kTimeout: decoder_.Timeout(keys); break;
      case Wakeup::kKeyboard: ReadKeys(keys); break;
      case Wakeup::kGone: throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    }
    state_.AddKeys(keys);
  }

  void ReadKeys(std::vector<console::Key>& keys) {
    char bytes[4096];
    const ssize_t n = read(in_, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
      throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    if (n > 0) decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), keys);
  }

  const int in_;
  const int out_;
  Terminfo terminfo_;
  const console::Capabilities caps_;
  const std::string restore_;
  TerminalModes modes_;
  SignalPipe signals_;
  console::KeyDecoder decoder_;
  console::WindowSize size_;
  bool restored_ = true;
  bool own_stop_ = false;
  console::BackendState state_;
};

}  // namespace

std::unique_ptr<console::Backend> OpenTerminal() { return std::make_unique<TerminalBackend>(); }

void RaiseDefault(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::abort();
}

}  // namespace terminal
