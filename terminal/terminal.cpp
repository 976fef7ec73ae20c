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

#include "console/device.h"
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
  std::vector<std::pair<std::string, console::Key>> keys;
  std::string start;  // once in raw mode: bracketed paste, and the keypad mode the keys are for
  // Undoes start and the colours. The cursor is never hidden, so its modes are left alone: a
  // cnorm would also stop a cursor the user has blinking.
  std::string restore;
  std::string leave;  // restore, then a line of its own below the screen
};

Description Describe(const Terminfo* entry) {
  Description d;
  if (entry) {
    d.caps = entry->capabilities();
    d.keys = entry->KeyStrings();
    const Terminfo::Keypad keypad = entry->KeypadStrings();
    d.start = std::string(console::kPasteOn) + keypad.on;
    d.restore = entry->ResetString() + std::string(console::kPasteOff) + keypad.off;
  } else {
    d.caps = console::XtermCapabilities();
    d.start = std::string(console::kPasteOn);
    d.restore = d.caps.sgr0 + std::string(console::kPasteOff);
  }
  d.leave = d.restore + d.caps.cup(console::Screen::kRows - 1, 0) + "\r\n";
  if (const char* no_color = std::getenv("NO_COLOR"); no_color != nullptr && *no_color != '\0') {
    d.caps.colors = 0;
    d.caps.setaf = {};
    d.caps.setab = {};
  }
  return d;
}

bool EndAsked() { return SignalPipe::ending() != 0; }

// What the backend holds, each resource made by OpenTerminal from the ones before it, in the
// order written there.
struct Resources {
  int in = kIn;
  std::unique_ptr<Terminfo> entry;  // null when drawing with the built-in description
  Description description;
  std::unique_ptr<OwnOutput> output;
  std::unique_ptr<TerminalModes> modes;
  std::unique_ptr<SignalPipe> signals;
  console::KeyDecoder decoder;  // reads the entry's key strings
  bool resizes_signalled = false;
};

// The terminal as the device's display and input.
class TerminalIo final : public console::Io<console::ByteDisplay> {
 public:
  explicit TerminalIo(Resources held) : held_(std::move(held)) { EnterRaw(); }

  // Unwinding, the run did not reach its closing notice.
  ~TerminalIo() override {
    Restore(std::uncaught_exceptions() > 0);
    // The handlers go first: a crash handler writes to the output and sets the modes.
    held_.signals.reset();
    held_.modes.reset();
    held_.output.reset();
  }

 private:
  // Asked before every frame: without a controlling terminal no SIGWINCH tells of a resize.
  console::WindowSize Size() override {
    return console::SizeOrAssumed(AskWindowSize(held_.output->fd()), std::getenv("LINES"),
                                  std::getenv("COLUMNS"));
  }

  const console::Capabilities& capabilities() const override { return held_.description.caps; }

  Event Pending() override { return HandleSignals(); }

  // A signal that came while a frame waited for room is seen by the next frame, not waited for:
  // its byte may be gone. Keys alone change nothing the frame shows, but where no SIGWINCH comes
  // the size is asked before one is taken: the window may have shrunk unannounced.
  Event Await(std::vector<console::Key>& keys) override {
    if (SignalPipe::pending()) return Event::kLook;
    const bool keys_only = AwaitInput(keys) == Wakeup::kKeyboard;
    return keys_only && held_.resizes_signalled ? Event::kKeysOnly : Event::kLook;
  }

  void EnterRaw() {
    // Started or continued in the background, the change stops the process until it may be
    // made; a signal that ends the process must still end it then.
    while (!held_.modes->Raw()) EndIfAsked();
    restored_ = false;
    Write(held_.description.start);
  }

  // The closing notice keeps the cursor where it ends; any other way out leaves it on a line of
  // its own below the screen, so that what the shell writes next does not land in the drawing.
  void Restore(bool below_screen = true) noexcept {
    if (restored_) return;
    restored_ = true;
    const TtouIgnored from_background;
    const Description& d = held_.description;
    WriteWaiting(held_.output->fd(), below_screen ? d.leave : d.restore, held_.signals->fd(), EndAsked);
    held_.modes->Restore();
  }

  void Write(std::string_view bytes) override {
    if (bytes.empty()) return;
    switch (WriteWaiting(held_.output->fd(), bytes, held_.signals->fd(), EndAsked)) {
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
    if (signal == SIGHUP && HungUp(held_.in))
      throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    Restore();
    using Cause = console::Ending::Cause;
    throw console::RunEnded(
        console::Ending{signal == SIGINT ? Cause::kInterrupted : Cause::kEndAsked, signal});
  }

  // A resize, and a continue after a stop (whose modes and screen the shell had meanwhile),
  // redraw everything.
  Event HandleSignals() {
    Event event = Event::kKeysOnly;
    for (const int signal : held_.signals->Drain()) {
      switch (signal) {
        case SIGWINCH: event = Event::kRedraw; break;
        case SIGTSTP:
          Restore();
          if (!SignalPipe::continued()) SignalPipe::StopAsByDefault();  // a continue since undoes it
          EnterRaw();
          event = Event::kRedraw;
          // The SIGCONT that ended this stop, or came before it, needs no second redraw. A stop
          // the kernel discarded (an orphaned process group) has none to wait for: the next
          // SIGCONT then ends an outside SIGSTOP, after which anything may have reset the terminal.
          own_stop_ = SignalPipe::continued();
          break;
        case SIGCONT:
          if (!own_stop_) {
            EnterRaw();
            event = Event::kRedraw;
          }
          own_stop_ = false;
          break;
        default: End(signal);
      }
    }
    return event;
  }

  // The decoder's wait; without SIGWINCH, also a second at most, to look at the size again.
  int WaitMs() const {
    const int decoder = held_.decoder.TimeoutMs();
    if (held_.resizes_signalled) return decoder;
    return decoder < 0 ? kSizeCheckMs : std::min(decoder, kSizeCheckMs);
  }

  Wakeup AwaitInput(std::vector<console::Key>& keys) {
    pollfd fds[2] = {{held_.in, POLLIN, 0}, {held_.signals->fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, WaitMs());
    const Wakeup wakeup = AfterPoll(ready, ready < 0 ? errno : 0, fds[0].revents);
    switch (wakeup) {
      case Wakeup::kSignal:
        // Its flags are for the next frame; a byte left by a signal it has handled must not wake
        // the next wait again.
        if (fds[1].revents & POLLIN) DropPending(fds[1].fd);
        break;
      case Wakeup::kTimeout:
        if (held_.decoder.TimeoutMs() >= 0) held_.decoder.Timeout(keys);
        break;
      case Wakeup::kKeyboard: ReadKeys(keys); break;
      case Wakeup::kGone: throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    }
    return wakeup;
  }

  void ReadKeys(std::vector<console::Key>& keys) {
    char bytes[4096];
    const ssize_t n = read(held_.in, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
      throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    if (n > 0) held_.decoder.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), keys);
  }

  Resources held_;
  bool restored_ = true;
  bool own_stop_ = false;
};

}  // namespace

std::unique_ptr<console::Backend> OpenTerminal() {
  Resources held;
  held.in = CheckedIn();
  const int out = CheckedOut();
  held.entry = Terminfo::Load(out);
  held.description = Describe(held.entry.get());
  held.output = std::make_unique<OwnOutput>(out);
  held.modes = std::make_unique<TerminalModes>(held.in);
  // Made before raw mode, so that its failure leaves the terminal as it was.
  held.signals =
      std::make_unique<SignalPipe>(held.in, held.modes->saved(), held.output->fd(), held.description.leave);
  held.decoder = console::KeyDecoder(held.description.keys);
  held.resizes_signalled = tcgetpgrp(held.in) != -1;  // only a controlling terminal sends SIGWINCH
  return std::make_unique<console::Device>(std::make_unique<TerminalIo>(std::move(held)));
}

int ExitSignal(const console::Ending& ending) {
  if (ending.signal != 0) return ending.signal;
  // Ctrl-C typed at the notice ends the run as the keyboard's interrupt would.
  return ending.cause == console::Ending::Cause::kInterrupted ? SIGINT : SIGTERM;
}

void RaiseDefault(int signal) {
  std::signal(signal, SIG_DFL);
  // A launcher may have passed the signal on blocked across exec; raised so, it would only wait.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  std::abort();
}

}  // namespace terminal
