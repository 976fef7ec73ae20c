#include "terminal/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/backend_state.h"
#include "console/failure.h"
#include "console/key_decoder.h"
#include "console/renderer.h"
#include "console/size_notice.h"
#include "console/xterm.h"
#include "terminal/signal_pipe.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminfo.h"
#include "terminal/tty_write.h"
#include "terminal/wakeup.h"

namespace terminal {
namespace {

constexpr int kIn = 0;
constexpr int kOut = 1;
constexpr std::string_view kXtermCnorm = "\x1b[?12l\x1b[?25h";
const char* const kReadPlace = "al leer el teclado";
constexpr int kSizeCheckMs = 1000;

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

// What the program draws with: the terminfo entry TERM names, or, when there is none, the
// built-in xterm description every emulator in use today understands; without colour when
// NO_COLOR asks for that.
struct Description {
  console::Capabilities caps;
  std::string reset;  // undoes colours and a hidden cursor
  std::vector<std::pair<std::string, console::Key>> keys;
};

Description Describe(const Terminfo* entry) {
  Description d = entry ? Description{entry->capabilities(), entry->ResetString(), entry->KeyStrings()}
                        : Description{console::XtermCapabilities(), "", {}};
  if (!entry) d.reset = d.caps.sgr0 + std::string(kXtermCnorm);
  if (const char* no_color = std::getenv("NO_COLOR"); no_color != nullptr && *no_color != '\0') {
    d.caps.colors = 0;
    d.caps.setaf = {};
    d.caps.setab = {};
  }
  return d;
}

bool EndAsked() { return SignalPipe::ending() != 0; }

bool HasCtrlC(const std::vector<console::Key>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [](const console::Key& key) { return key.ch == console::kCtrlC && !key.pasted; });
}

class TerminalBackend final : public console::Backend {
 public:
  TerminalBackend()
      : in_(CheckedIn()),
        out_(CheckedOut()),
        terminfo_(Terminfo::Load(out_)),
        description_(Describe(terminfo_.get())),
        restore_(description_.reset + std::string(console::kPasteOff)),
        leave_(restore_ + description_.caps.cup(console::Screen::kRows - 1, 0) + "\r\n"),
        output_(out_),
        modes_(in_),
        signals_(in_, modes_.saved(), output_.fd(), leave_),
        decoder_(description_.keys),
        // Only a controlling terminal sends SIGWINCH.
        resizes_signalled_(tcgetpgrp(in_) != -1) {
    EnterRaw();
  }

  // Unwinding, the run did not reach its closing notice.
  ~TerminalBackend() override { Restore(std::uncaught_exceptions() > 0); }

  void Show(const console::Screen& screen) override {
    HandleSignals();
    // Asked before every frame: without a controlling terminal no SIGWINCH tells of a resize.
    const console::WindowSize size =
        console::SizeOrAssumed(AskWindowSize(out_), std::getenv("LINES"), std::getenv("COLUMNS"));
    Write(state_.Frame(screen, size, description_.caps));
  }

  console::Key WaitKey(const console::Screen& screen) override {
    for (;;) {
      Show(screen);
      if (const std::optional<console::Key> key = state_.TakeKey()) return *key;
      // A signal that came while the frame waited for room is seen by the next Show.
      if (!SignalPipe::pending()) AwaitInput();
    }
  }

 private:
  void EnterRaw() {
    // Started or continued in the background, the change stops the process until it may be
    // made; a signal that ends the process must still end it then.
    while (!modes_.Raw()) EndIfAsked();
    restored_ = false;
    Write(console::kPasteOn);
    state_.RedrawAll();
  }

  // The closing notice keeps the cursor where it ends; any other way out leaves it on a line of
  // its own below the screen, so that what the shell writes next does not land in the drawing.
  void Restore(bool below_screen = true) noexcept {
    if (restored_) return;
    restored_ = true;
    const TtouIgnored from_background;
    WriteWaiting(output_.fd(), below_screen ? leave_ : restore_, signals_.fd(), EndAsked);
    modes_.Restore();
  }

  void Write(std::string_view bytes) {
    if (bytes.empty()) return;
    switch (WriteWaiting(output_.fd(), bytes, signals_.fd(), EndAsked)) {
      case Written::kAll: return;
      case Written::kStopped: EndIfAsked(); return;
      case Written::kFailed:
        Restore();  // as far as it can: from the constructor no destructor will
        throw console::ConsoleFailure(console::ConsoleFailure::kWriteFailed, "al escribir en la pantalla");
    }
  }

  void EndIfAsked() {
    if (const int signal = SignalPipe::ending()) End(signal);
  }

  [[noreturn]] void End(int signal) {
    // A hangup because the terminal went away is a failed read, not a request to stop.
    if (signal == SIGHUP && HungUp(in_))
      throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    Restore();
    throw console::SignalEnded(signal);
  }

  void HandleSignals() {
    for (const int signal : signals_.Drain()) {
      switch (signal) {
        case SIGWINCH: state_.RedrawAll(); break;  // any resize redraws everything
        case SIGTSTP:
          Restore();
          raise(SIGSTOP);
          EnterRaw();
          own_stop_ = true;  // the SIGCONT that ended this stop needs no second redraw
          break;
        case SIGCONT:
          if (!own_stop_) EnterRaw();
          own_stop_ = false;
          break;
        default: End(signal);
      }
    }
  }

  // The decoder's wait; without SIGWINCH, also a second at most, to look at the size again.
  int WaitMs() const {
    const int decoder = decoder_.TimeoutMs();
    if (resizes_signalled_) return decoder;
    return decoder < 0 ? kSizeCheckMs : std::min(decoder, kSizeCheckMs);
  }

  void AwaitInput() {
    pollfd fds[2] = {{in_, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, WaitMs());
    std::vector<console::Key> keys;
    switch (AfterPoll(ready, ready < 0 ? errno : 0, fds[0].revents)) {
      case Wakeup::kSignal: return;  // handled by the next Show
      case Wakeup::kTimeout:
        if (decoder_.TimeoutMs() >= 0) decoder_.Timeout(keys);
        break;
      case Wakeup::kKeyboard: ReadKeys(keys); break;
      case Wakeup::kGone: throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    }
    // At the notice the run takes no key, so Ctrl-C is the way out, as an interrupt would be.
    if (state_.notice_up() && HasCtrlC(keys)) End(SIGINT);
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
  const std::unique_ptr<Terminfo> terminfo_;  // null when drawing with the built-in description
  const Description description_;
  const std::string restore_;
  const std::string leave_;  // restore_, then a line below the screen
  OwnOutput output_;
  TerminalModes modes_;
  SignalPipe signals_;
  console::KeyDecoder decoder_;
  const bool resizes_signalled_;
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
