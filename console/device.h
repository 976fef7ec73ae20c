// The one key wait of every backend, and what each backend supplies to it: a display, of bytes
// or of cells, and an input that waits for its own events and turns them into keys. The device
// owns what they share: the small-window notice, the keys not yet taken and what the display
// shows.
#pragma once

#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/key_queue.h"
#include "console/notice_state.h"
#include "console/renderer.h"
#include "console/screen.h"
#include "console/screen_diff.h"

namespace console {

class Input {
 public:
  enum class Woke {
    kKeysOnly,  // only keys came, and any resize would have been told: the screen stands
    kAnything,  // the window may have changed: it is looked at again
  };
  virtual ~Input() = default;
  // Before each frame: what came that is not a key (a signal, a window closing) is dealt with.
  virtual void BeforeShow() {}
  // Blocks until something comes, and appends the keys it brought.
  virtual Woke Await(std::vector<Key>& keys) = 0;
  // Ctrl-C typed at the notice: ends the run as an interrupt would, by throwing.
  [[noreturn]] virtual void Interrupt() = 0;
};

// A display written with bytes: a terminal.
class ByteDisplay {
 public:
  virtual ~ByteDisplay() = default;
  // Asked before every frame: a window may be resized unannounced.
  virtual WindowSize Size() = 0;
  virtual const Capabilities& capabilities() const = 0;
  virtual void Write(std::string_view bytes) = 0;
};

// A display of cells: a console's screen buffer, a page's canvas.
class CellDisplay {
 public:
  virtual ~CellDisplay() = default;
  virtual WindowSize Size() = 0;
  // Clears the window and writes NoticeRows(size) into it.
  virtual void DrawNotice(WindowSize size) = 0;
  virtual void Draw(const Screen& screen, const CellChange& change) = 0;
};

class Device {
 public:
  Device(ByteDisplay& display, Input& input) : bytes_(&display), input_(input) {}
  Device(CellDisplay& display, Input& input) : cells_(&display), input_(input) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Makes the display match `screen`, or shows the notice while the window is too small.
  void Show(const Screen& screen);
  // Shows `screen`, then the next key; keys typed while the notice is up are not the run's.
  Key WaitKey(const Screen& screen);
  // After a resize, a continue or a reset, when what the display shows is not known: the next
  // frame is drawn whole.
  void RedrawAll();

 private:
  WindowSize Size() { return bytes_ ? bytes_->Size() : cells_->Size(); }
  void ShowNotice(WindowSize size);
  void ShowScreen(const Screen& screen, WindowSize size);

  ByteDisplay* bytes_ = nullptr;
  CellDisplay* cells_ = nullptr;
  Input& input_;
  NoticeState notice_;
  KeyQueue keys_;
  ByteDiff byte_diff_;
  CellDiff cell_diff_;
};

}  // namespace console
