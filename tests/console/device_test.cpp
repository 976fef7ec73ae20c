#include "console/device.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/failure.h"
#include "console/size_notice.h"
#include "console/xterm.h"

namespace {

using console::Key;
using console::Screen;
using console::WindowSize;
using Event = console::Input::Event;

constexpr WindowSize kLarge{30, 100};
constexpr WindowSize kSmall{20, 60};

// A platform whose events are a script: each Await brings the next step's keys, after which the
// window has the step's size; before each frame, Pending gives the next of `pending`.
template <typename Display>
struct Scripted : console::Io<Display> {
  struct Step {
    std::vector<Key> keys;
    std::optional<WindowSize> resized;
    Event event = Event::kLook;
  };
  std::deque<Step> steps;
  std::deque<Event> pending;
  WindowSize size = kLarge;
  int awaits = 0;

  Event Pending() override {
    if (pending.empty()) return Event::kKeysOnly;
    const Event event = pending.front();
    pending.pop_front();
    return event;
  }
  Event Await(std::vector<Key>& keys) override {
    ++awaits;
    if (steps.empty()) throw std::runtime_error("the script is used up");
    Step step = std::move(steps.front());
    steps.pop_front();
    keys = step.keys;
    if (step.resized) size = *step.resized;
    return step.event;
  }
};

// A terminal that keeps every write.
struct Terminal : Scripted<console::ByteDisplay> {
  console::Capabilities caps = console::XtermCapabilities();
  std::vector<std::string> writes;

  WindowSize Size() override { return size; }
  const console::Capabilities& capabilities() const override { return caps; }
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::string Last() { return writes.empty() ? "(none)" : writes.back(); }
};

// Keeps what a display of cells was handed: "notice", or "screen" and the changed rows, "screen
// all" when it was not known what the display showed.
struct Handed {
  std::vector<std::string> draws;
  void Rows(const console::CellChange& change) {
    std::string rows;
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (change.row_changed(row)) rows += " " + std::to_string(row);
    }
    draws.push_back(change.before ? "screen" + rows : "screen all");
  }
  std::string Take() {
    std::string all;
    for (const std::string& d : draws) all += (all.empty() ? "" : ", ") + d;
    draws.clear();
    return all;
  }
};

// A console's buffer, whose window may be too small.
struct Window : Scripted<console::CellWindow>, Handed {
  WindowSize Size() override { return size; }
  void DrawNotice(WindowSize /*size*/) override { draws.emplace_back("notice"); }
  void Draw(const console::Screen& /*screen*/, const console::CellChange& change) override { Rows(change); }
};

// A page's canvas, always the screen's size.
struct Canvas : Scripted<console::CellDisplay>, Handed {
  void Draw(const console::Screen& /*screen*/, const console::CellChange& change) override { Rows(change); }
};

// The device on a platform made here, and that platform, which the device holds.
template <typename Platform>
struct Rig {
  std::unique_ptr<Platform> held = std::make_unique<Platform>();
  Platform* platform = held.get();
  console::Device device{std::move(held)};
  Platform& operator*() const { return *platform; }
  Platform* operator->() const { return platform; }
};

Screen Starting() {
  Screen screen;
  screen.SetForeground(14);
  screen.SetBackground(1);
  screen.Clear();
  screen.Put('*');
  return screen;
}

std::string Whole(const Screen& screen, const console::Capabilities& caps) {
  return console::Render(std::nullopt, screen, caps).bytes;
}

TEST(Device, WritesTheWholeScreenFirstThenOnlyWhatChanged) {
  Rig<Terminal> terminal;
  Screen screen = Starting();
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), Whole(screen, terminal->caps));
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->writes.size(), 1U) << "nothing changed, yet something was written";
  screen.Put('A');
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), "A");
  terminal->pending = {Event::kRedraw};  // told before the frame, as a signal that came is
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), Whole(screen, terminal->caps));
  terminal->size = {31, 100};  // resized unannounced: the window may show anything
  screen.Put('B');
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), Whole(screen, terminal->caps));
}

TEST(Device, ShowsTheNoticeOncePerSizeThenTheWholeScreenWhenItFits) {
  Rig<Terminal> terminal;
  Screen screen = Starting();
  terminal.device.Show(screen);
  terminal->size = kSmall;
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), console::RenderNotice(kSmall, terminal->caps));
  screen.Put('A');  // the run goes on behind the notice
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->writes.size(), 2U) << "the notice was written twice for one size";
  terminal->size = {20, 61};
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), console::RenderNotice({20, 61}, terminal->caps));
  terminal->pending = {Event::kRedraw};  // a resize to the same size draws it again
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->writes.size(), 4U);
  terminal->size = kLarge;
  terminal.device.Show(screen);
  EXPECT_EQ(terminal->Last(), Whole(screen, terminal->caps));
}

// The wait's order: the screen shown, the keys that came taken in order; keys that were not yet
// taken when the notice came, and those typed at it, are not the run's.
TEST(Device, KeysGoInOrderAndThoseAtTheNoticeAreDropped) {
  Rig<Terminal> terminal;
  terminal->steps = {{{Key::Char('a'), Key::Scan(59)}, std::nullopt},
                     {{Key::Char('c')}, kSmall},
                     {{Key::Char('d')}, std::nullopt},
                     {{}, kLarge},
                     {{Key::Char('e')}, std::nullopt}};
  const Screen screen = Starting();
  EXPECT_EQ(terminal.device.WaitKey(screen), Key::Char('a'));
  EXPECT_EQ(terminal->Last(), Whole(screen, terminal->caps));
  EXPECT_EQ(terminal.device.WaitKey(screen), Key::Scan(59));
  EXPECT_EQ(terminal.device.WaitKey(screen), Key::Char('e'));
  EXPECT_EQ(terminal->awaits, 5);
  EXPECT_TRUE(terminal->steps.empty());
}

// What the input hands up with its keys decides the frame before the key is taken: keys alone,
// where a resize would be told, leave the window unasked; a look asks its size and draws only
// what changed; a redraw (a resize told, a continue after a stop) draws it whole.
TEST(Device, WhatTheInputHandsUpDecidesTheFrameBeforeTheKey) {
  const Screen screen = Starting();
  const std::string whole = Whole(screen, console::XtermCapabilities());
  constexpr WindowSize kTaller{31, 100};
  const struct {
    Event event;
    std::optional<WindowSize> resized;
    std::vector<std::string> written;  // after the first frame
  } cases[] = {
      {Event::kKeysOnly, kTaller, {}},
      {Event::kLook, std::nullopt, {}},
      {Event::kLook, kTaller, {whole}},
      {Event::kRedraw, std::nullopt, {whole}},
  };
  for (const auto& c : cases) {
    Rig<Terminal> terminal;
    terminal->steps = {{{Key::Char('a')}, c.resized, c.event}};
    EXPECT_EQ(terminal.device.WaitKey(screen), Key::Char('a'));
    ASSERT_FALSE(terminal->writes.empty());
    EXPECT_EQ(std::vector<std::string>(terminal->writes.begin() + 1, terminal->writes.end()), c.written)
        << "event " << static_cast<int>(c.event) << (c.resized ? ", resized" : "");
  }
}

// Ctrl-C typed at the notice ends the run as an interrupt; pasted, or with the screen up, or
// another key, not.
TEST(Device, ATypedCtrlCAtTheNoticeEndsTheRun) {
  Key pasted = Key::Char(console::kCtrlC);
  pasted.pasted = true;
  const struct {
    WindowSize size;
    std::vector<Key> keys;
    bool ends;
  } cases[] = {
      {kSmall, {Key::Char('x'), Key::Char(console::kCtrlC)}, true},
      {kSmall, {pasted}, false},
      {kSmall, {Key::Char('x'), Key::Scan(59)}, false},
      {kLarge, {Key::Char(console::kCtrlC)}, false},
  };
  for (const auto& c : cases) {
    Rig<Terminal> terminal;
    terminal->size = c.size;
    terminal->steps = {{c.keys, kLarge}, {{Key::Char('z')}, std::nullopt}};
    std::optional<console::Ending> ended;
    try {
      terminal.device.WaitKey(Starting());
    } catch (const console::RunEnded& e) {
      ended = e.ending();
    }
    const std::optional<console::Ending> expected =
        c.ends ? std::optional(console::Ending{console::Ending::Cause::kInterrupted}) : std::nullopt;
    EXPECT_EQ(ended, expected) << "window " << c.size.rows << "x" << c.size.columns << ", first key "
                               << c.keys.front();
  }
}

// A display of cells is handed the rows that changed when a cell or the cursor changed, not for
// a change of the current colours alone; all of them, or the notice once per size in a window,
// whenever it cannot know what it shows. A canvas is never too small.
TEST(Device, ADisplayOfCellsIsHandedTheRowsThatChangedOrTheNotice) {
  Rig<Window> window;
  Rig<Canvas> canvas;
  Screen screen = Starting();
  const struct {
    void (*change)(Screen&, Window&, Canvas&);
    const char* window;
    const char* canvas;
  } steps[] = {
      {[](Screen&, Window&, Canvas&) {}, "screen all", "screen all"},
      {[](Screen&, Window&, Canvas&) {}, "", ""},
      {[](Screen& s, Window&, Canvas&) { s.SetForeground(7); }, "", ""},
      {[](Screen& s, Window&, Canvas&) { s.MoveCursor(1, 3), s.Put('*'); }, "screen 3", "screen 3"},
      {[](Screen& s, Window&, Canvas&) { s.MoveCursor(40, 25); }, "screen", "screen"},
      {[](Screen&, Window& w, Canvas& c) { w.pending = c.pending = {Event::kRedraw}; }, "screen all",
       "screen all"},
      {[](Screen&, Window& w, Canvas&) { w.size = kSmall; }, "notice", ""},
      {[](Screen& s, Window&, Canvas&) { s.Put('A'); }, "", "screen 25"},
      {[](Screen&, Window& w, Canvas&) { w.pending = {Event::kRedraw}; }, "notice", ""},
      {[](Screen&, Window& w, Canvas&) { w.size = kLarge; }, "screen all", ""},
      {[](Screen&, Window& w, Canvas&) {
         w.size = {40, 120};
       },
       "screen all", ""},
  };
  int n = 0;
  for (const auto& step : steps) {
    step.change(screen, *window, *canvas);
    window.device.Show(screen);
    canvas.device.Show(screen);
    EXPECT_EQ(window->Take(), step.window) << "step " << n;
    EXPECT_EQ(canvas->Take(), step.canvas) << "step " << n;
    ++n;
  }
}

}  // namespace
