// The device every platform runs the console on, and what a platform gives it: a display, of
// bytes or of cells, and an input that hands up what came. The device alone keeps what the
// display was brought to, the small-window notice and the keys not yet taken, and waits for a
// key; what makes it draw a frame whole comes to it as an event of the input.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/key.h"
#include "console/key_queue.h"
#include "console/renderer.h"
#include "console/screen.h"
#include "console/screen_diff.h"
#include "console/told.h"

namespace console {

class Input {
 public:
  // What came besides keys, as the device takes it.
  enum class Event {
    kKeysOnly,  // nothing but keys, and a resize would have been told: the screen stands
    kLook,      // the window may have changed unannounced: its size is asked again
    kRedraw,    // what the display shows is not known (a resize, a moved window, a continue
                // after a stop): the next frame is drawn whole
  };
  virtual ~Input() = default;
  // Before each frame: what came since that is not a key (a signal, a window closing), dealt
  // with. An input that hears of everything at its waits has nothing to give here.
  virtual Event Pending() { return Event::kKeysOnly; }
  // Blocks until something comes, and appends the keys it brought. A run ended from outside
  // throws RunEnded, a keyboard gone ConsoleFailure.
  virtual Event Await(std::vector<Key>& keys) = 0;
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

// A display of cells always the screen's size: a page's canvas.
class CellDisplay {
 public:
  virtual ~CellDisplay() = default;
  virtual void Draw(const Screen& screen, const CellChange& change) = 0;
  // What the run tells with the frames and waits that follow; a page uses it, a window not.
  virtual void Tell(const Told& /*told*/) {}
};

// A display of cells in a window that may be smaller than the screen: a console's buffer.
class CellWindow : public CellDisplay {
 public:
  // Asked before every frame.
  virtual WindowSize Size() = 0;
  // Clears the window and writes NoticeRows(size) (console/size_notice.h) into it.
  virtual void DrawNotice(WindowSize size) = 0;
};

// What a platform gives the device for one run: its display and its input, in one object that
// gives the console back as it was when it is destroyed.
template <typename Display>
class Io : public Display, public Input {};

class Device final : public Backend {
 public:
  // Each kind of display draws in a file of its own, so that a program links only its own.
  explicit Device(std::unique_ptr<Io<ByteDisplay>> io);  // byte_drawing.cpp
  explicit Device(std::unique_ptr<Io<CellWindow>> io);   // cell_drawing.cpp
  explicit Device(std::unique_ptr<Io<CellDisplay>> io);  // cell_drawing.cpp
  ~Device() override = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Makes the display match `screen`, or shows the notice while the window is too small.
  void Show(const Screen& screen) override;
  // Shows `screen`, then the next key; keys typed while the notice is up are not the run's, but
  // a Ctrl-C typed there ends the run (RunEnded, kInterrupted).
  Key WaitKey(const Screen& screen) override;
  void Tell(const Told& told) override { drawing_->Tell(told); }

  // How frames reach one kind of display, with what that display was last brought to.
  class Drawing {
   public:
    enum class Shows { kScreen, kNotice };
    virtual ~Drawing() = default;
    // Brings the display to `screen`, or to the notice while its window is too small for it.
    virtual Shows Draw(const Screen& screen) = 0;
    // What the display shows is not known: the next frame is drawn whole.
    virtual void Forget() = 0;
    virtual void Tell(const Told& /*told*/) {}
  };

 private:
  Device(std::unique_ptr<Input> io, std::unique_ptr<Drawing> drawing);
  void Take(Input::Event event);
  // The one way a frame reaches the display.
  void Present(const Screen& screen);

  std::unique_ptr<Input> io_;         // the platform's display too, held until the device goes
  std::unique_ptr<Drawing> drawing_;  // after io_, so gone before the display it draws on
  KeyQueue keys_;
  Drawing::Shows shows_ = Drawing::Shows::kScreen;
};

}  // namespace console
