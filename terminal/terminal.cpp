#include "terminal/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <optional>

#include "console/failure.h"
#include "console/key_decoder.h"
#include "console/renderer.h"
#include "console/size_notice.h"
#include "terminal/signal_pipe.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminfo.h"
#include "terminal/tty_write.h"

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
    if (!console::FitsScreen(size_)) return ShowNotice();
    notice_for_.reset();
    console::Frame frame = console::Render(shown_, screen, caps_);
    if (!frame.bytes.empty()) WriteAll(out_, frame.bytes);
    shown_ = frame.after;
  }

  console::Key WaitKey(const console::Screen& screen) override {
    for (;;) {
      Show(screen);
      if (!console::FitsScreen(size_)) keys_.clear();  // typed at the notice: not for the run
      if (!keys_.empty()) {
        const console::Key key = keys_.front();
        keys_.pop_front();
        return key;
      }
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
    shown_.reset();
    notice_for_.reset();
  }

  void Restore() noexcept {
    if (restored_) return;
    restored_ = true;
    WriteQuietly(out_, restore_.data(), restore_.size());
    modes_.Restore();
  }

  void ShowNotice() {
    shown_.reset();
    if (notice_for_ == size_) return;
    WriteAll(out_, console::RenderNotice(size_, caps_));
    notice_for_ = size_;
  }

  void HandleSignals() {
    for (const int signal : signals_.Drain()) {
      switch (signal) {
        case SIGWINCH:
          size_ = WindowSizeNow();
          shown_.reset();  // any resize redraws everything
          notice_for_.reset();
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
    if (ready < 0) return;  // interrupted: the signal's byte is on the pipe
    std::vector<console::Key> keys;
    if (ready == 0) {
      decoder_.Timeout(keys);
    } else if (fds[0].revents & POLLIN) {
      char bytes[4096];
      const ssize_t n = read(in_, bytes, sizeof bytes);
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
        throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
      if (n > 0) decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), keys);
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, kReadPlace);
    }
    keys_.insert(keys_.end(), keys.begin(), keys.end());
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
  std::optional<console::Painted> shown_;
  std::optional<console::WindowSize> notice_for_;
  std::deque<console::Key> keys_;
};

}  // namespace

std::unique_ptr<console::Backend> OpenTerminal() { return std::make_unique<TerminalBackend>(); }

void RaiseDefault(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::abort();
}

}  // namespace terminal
