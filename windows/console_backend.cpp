#include "windows/console_backend.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "console/device.h"
#include "console/failure.h"
#include "windows/console_modes.h"
#include "windows/ctrl_events.h"
#include "windows/key_events.h"
#include "windows/screen_buffer.h"

namespace windows {
namespace {

using console::ConsoleFailure;

const char* const kReadPlace = "al leer el teclado";
const char* const kWritePlace = "al escribir en la pantalla";
// No event tells of every resize (Wine's console sends none): the size is asked again this often.
constexpr DWORD kSizeCheckMs = 1000;
constexpr std::size_t kEventsAtOnce = 128;

HANDLE CheckedIn() {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (in == INVALID_HANDLE_VALUE || !GetConsoleMode(in, &mode))
    throw ConsoleFailure(ConsoleFailure::kReadFailed, "al leer el teclado: la entrada no es una consola");
  return in;
}

HANDLE CheckedOut() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (out == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(out, &info))
    throw ConsoleFailure(ConsoleFailure::kWriteFailed,
                         "al escribir en la pantalla: la salida no es una consola");
  return out;
}

KeyEvent FromRecord(const KEY_EVENT_RECORD& r) {
  return KeyEvent{r.bKeyDown != FALSE, r.wRepeatCount,      r.wVirtualKeyCode,
                  r.wVirtualScanCode,  r.uChar.UnicodeChar, r.dwControlKeyState};
}

static_assert(kLeftAltPressed == LEFT_ALT_PRESSED && kRightAltPressed == RIGHT_ALT_PRESSED &&
              kLeftCtrlPressed == LEFT_CTRL_PRESSED && kRightCtrlPressed == RIGHT_CTRL_PRESSED &&
              kShiftPressed == SHIFT_PRESSED && kVirtualEscape == VK_ESCAPE && kVirtualCancel == VK_CANCEL &&
              kVirtualF1 == VK_F1 && kVirtualF12 == VK_F12);

// The console as the device's display and input.
class ConsoleIo final : public console::Io<console::CellWindow> {
 public:
  ConsoleIo() : in_(CheckedIn()), out_(CheckedOut()), modes_(in_, out_), buffer_(out_, modes_.attributes()) {
    modes_.Raw();
    restored_ = false;
  }

  // Unwinding, the run did not reach its closing notice.
  ~ConsoleIo() override { Restore(std::uncaught_exceptions() > 0); }

 private:
  console::WindowSize Size() override {
    const SMALL_RECT window = Window();
    return console::WindowSize{window.Bottom - window.Top + 1, window.Right - window.Left + 1};
  }

  void DrawNotice(console::WindowSize size) override {
    if (!buffer_.DrawNotice(DrawnWindow(), size)) Fail();
  }

  void Draw(const console::Screen& screen, const console::CellChange& change) override {
    if (!buffer_.Draw(DrawnWindow(), change.before, screen)) Fail();
  }

  // A window scrolled elsewhere in the buffer since the last frame shows other cells: drawn whole
  // there.
  Event Pending() override {
    EndIfAsked();
    const SMALL_RECT window = Window();
    const bool moved = drawn_at_ && (window.Left != drawn_at_->X || window.Top != drawn_at_->Y);
    return moved ? Event::kRedraw : Event::kKeysOnly;
  }

  Event Await(std::vector<console::Key>& keys) override {
    const HANDLE handles[2] = {in_, CtrlEvents::wake()};
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, kSizeCheckMs);
    if (woke != WAIT_OBJECT_0 && woke != WAIT_OBJECT_0 + 1 && woke != WAIT_TIMEOUT)
      throw ConsoleFailure(ConsoleFailure::kReadFailed, kReadPlace);
    const bool resized = woke == WAIT_OBJECT_0 && ReadKeys(keys);
    // Ctrl-C sent as an event (and Ctrl-Break, always one) is the key Ctrl-C, after those typed.
    keys.insert(keys.end(), static_cast<std::size_t>(CtrlEvents::TakeInterrupts()),
                console::Key::Char(console::kCtrlC));
    return resized ? Event::kRedraw : Event::kLook;  // no event tells of every resize
  }

  SMALL_RECT Window() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out_, &info)) Fail();
    return info.srWindow;
  }

  // The window a frame is drawn into, kept to see it moved.
  SMALL_RECT DrawnWindow() {
    const SMALL_RECT window = Window();
    drawn_at_ = COORD{window.Left, window.Top};
    return window;
  }

  // Appends the keys that came; true when the buffer was resized among them.
  bool ReadKeys(std::vector<console::Key>& keys) {
    DWORD count = 0;
    if (!GetNumberOfConsoleInputEvents(in_, &count))
      throw ConsoleFailure(ConsoleFailure::kReadFailed, kReadPlace);
    if (count == 0) return false;
    std::array<INPUT_RECORD, kEventsAtOnce> records;
    DWORD read = 0;
    if (!ReadConsoleInputW(in_, records.data(), std::min<DWORD>(count, kEventsAtOnce), &read))
      throw ConsoleFailure(ConsoleFailure::kReadFailed, kReadPlace);
    bool resized = false;
    for (DWORD i = 0; i < read; ++i) {
      if (records[i].EventType == KEY_EVENT) AppendKeys(FromRecord(records[i].Event.KeyEvent), keys);
      if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) resized = true;
    }
    return resized;
  }

  void EndIfAsked() {
    if (CtrlEvents::closing()) {
      Restore();
      throw console::RunEnded(console::Ending{console::Ending::Cause::kEndAsked});
    }
  }

  [[noreturn]] void Fail() {
    Restore();  // as far as it can: from the constructor no destructor will
    throw ConsoleFailure(ConsoleFailure::kWriteFailed, kWritePlace);
  }

  // The closing notice keeps the cursor where it ends; any other way out leaves it on a line of
  // its own below the screen, so that what the shell writes next does not land in the drawing.
  void Restore(bool below_screen = true) noexcept {
    if (restored_) return;
    restored_ = true;
    modes_.Restore();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (below_screen && GetConsoleScreenBufferInfo(out_, &info)) {
      // The drawing's last row, or the window's in a window too small for it.
      const SMALL_RECT& window = info.srWindow;
      const SHORT last =
          std::min<SHORT>(window.Bottom, static_cast<SHORT>(window.Top + console::Screen::kRows - 1));
      SetConsoleCursorPosition(out_, COORD{window.Left, last});
      DWORD written = 0;
      WriteConsoleW(out_, L"\r\n", 2, &written, nullptr);
    }
    CtrlEvents::Restored();
  }

  HANDLE in_;
  HANDLE out_;
  ConsoleModes modes_;
  ScreenBuffer buffer_;
  CtrlEvents ctrl_;
  bool restored_ = true;
  std::optional<COORD> drawn_at_;  // the top left of the window the last frame was drawn into
};

}  // namespace

std::unique_ptr<console::Backend> OpenConsole() {
  return std::make_unique<console::Device>(std::make_unique<ConsoleIo>());
}

}  // namespace windows
