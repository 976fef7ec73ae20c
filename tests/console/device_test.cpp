#include "console/device.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/size_notice.h"
#include "console/xterm.h"

namespace {

using console::Key;
using console::Screen;
using console::WindowSize;

constexpr WindowSize kLarge{30, 100};
constexpr WindowSize kSmall{20, 60};

struct Interrupted {};

// An input whose events are a script: each Await brings the next step's keys, after which the
// window has the step's size.
struct ScriptedInput : console::Input {
  struct Step {
    std::vector<Key> keys;
    std::optional<WindowSize> resized;
    Woke woke = Woke::kAnything;
  };
  static Step Typed(std::vector<Key> keys, std::optional<WindowSize> resized = std::nullopt) {
    return Step{std::move(keys), resized, Woke::kAnything};
  }
  std::deque<Step> steps;
  WindowSize* size = nullptr;
  int awaits = 0;

  Woke Await(std::vector<Key>& keys) override {
    ++awaits;
    if (steps.empty()) throw std::runtime_error("the script is used up");
    Step step = std::move(steps.front());
    steps.pop_front();
    keys = step.keys;
    if (step.resized) *size = *step.resized;
    return step.woke;
  }
  [[noreturn]] void Interrupt() override { throw Interrupted{}; }
};

// A terminal that keeps every write.
struct Terminal : console::ByteDisplay {
  WindowSize size = kLarge;
  console::Capabilities caps = console::XtermCapabilities();
  std::vector<std::string> writes;

  WindowSize Size() override { return size; }
  const console::Capabilities& capabilities() const override { return caps; }
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::string Last() { return writes.empty() ? "(none)" : writes.back(); }
};

// A display of cells that records what it was handed.
struct Cells : console::CellDisplay {
  WindowSize size = kLarge;
  std::vector<std::string> draws;  // "notice", or "screen" and the changed rows, "all" when unknown

  WindowSize Size() override { return size; }
  void DrawNotice(WindowSize /*size*/) override { draws.emplace_back("notice"); }
  void Draw(const Screen& /*screen*/, const console::CellChange& change) override {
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
  Terminal terminal;
  ScriptedInput input;
  console::Device device(terminal, input);
  Screen screen = Starting();
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), Whole(screen, terminal.caps));
  device.Show(screen);
  EXPECT_EQ(terminal.writes.size(), 1U) << "nothing changed, yet something was written";
  screen.Put('A');
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), "A");
  device.RedrawAll();
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), Whole(screen, terminal.caps));
  terminal.size = {31, 100};  // resized unannounced: the window may show anything
  screen.Put('B');
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), Whole(screen, terminal.caps));
}

TEST(Device, ShowsTheNoticeOncePerSizeThenTheWholeScreenWhenItFits) {
  Terminal terminal;
  ScriptedInput input;
  console::Device device(terminal, input);
  Screen screen = Starting();
  device.Show(screen);
  terminal.size = kSmall;
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), console::RenderNotice(kSmall, terminal.caps));
  screen.Put('A');  // the run goes on behind the notice
  device.Show(screen);
  EXPECT_EQ(terminal.writes.size(), 2U) << "the notice was written twice for one size";
  terminal.size = {20, 61};
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), console::RenderNotice({20, 61}, terminal.caps));
  device.RedrawAll();  // a resize to the same size draws it again
  device.Show(screen);
  EXPECT_EQ(terminal.writes.size(), 4U);
  terminal.size = kLarge;
  device.Show(screen);
  EXPECT_EQ(terminal.Last(), Whole(screen, terminal.caps));
}

// The wait's order: the screen shown, the keys that came taken in order; keys that were not yet
// taken when the notice came, and those typed at it, are not the run's.
TEST(Device, KeysGoInOrderAndThoseAtTheNoticeAreDropped) {
  Terminal terminal;
  ScriptedInput input;
  input.size = &terminal.size;
  input.steps = {ScriptedInput::Typed({Key::Char('a'), Key::Scan(59)}),
                 ScriptedInput::Typed({Key::Char('c')}, kSmall), ScriptedInput::Typed({Key::Char('d')}),
                 ScriptedInput::Typed({}, kLarge), ScriptedInput::Typed({Key::Char('e')})};
  console::Device device(terminal, input);
  const Screen screen = Starting();
  EXPECT_EQ(device.WaitKey(screen), Key::Char('a'));
  EXPECT_EQ(terminal.Last(), Whole(screen, terminal.caps));
  EXPECT_EQ(device.WaitKey(screen), Key::Scan(59));
  EXPECT_EQ(device.WaitKey(screen), Key::Char('e'));
  EXPECT_EQ(input.awaits, 5);
  EXPECT_TRUE(input.steps.empty());
}

// Only keys, where a resize would be told: the screen is not looked at again before the key.
TEST(Device, AfterKeysAloneTheWindowIsNotAskedAgain) {
  Terminal terminal;
  ScriptedInput input;
  input.size = &terminal.size;
  input.steps = {{{Key::Char('a')}, kSmall, console::Input::Woke::kKeysOnly}};
  console::Device device(terminal, input);
  EXPECT_EQ(device.WaitKey(Starting()), Key::Char('a'));
  EXPECT_EQ(terminal.writes.size(), 1U);
}

// Ctrl-C typed at the notice ends the run; pasted, or with the screen up, or another key, not.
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
    Terminal terminal;
    terminal.size = c.size;
    ScriptedInput input;
    input.size = &terminal.size;
    input.steps = {ScriptedInput::Typed(c.keys, kLarge), ScriptedInput::Typed({Key::Char('z')})};
    console::Device device(terminal, input);
    bool ended = false;
    try {
      device.WaitKey(Starting());
    } catch (const Interrupted&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.ends) << "window " << c.size.rows << "x" << c.size.columns << ", first key "
                             << c.keys.front();
  }
}

// A display of cells is handed the rows that changed when a cell or the cursor changed, not for
// a change of the current colours alone; all of them, or the notice once per size, whenever it
// cannot know what it shows.
TEST(Device, ADisplayOfCellsIsHandedTheRowsThatChangedOrTheNotice) {
  Cells cells;
  ScriptedInput input;
  console::Device device(cells, input);
  Screen screen = Starting();
  const struct {
    void (*change)(Screen&, Cells&, console::Device&);
    const char* handed;
  } steps[] = {
      {[](Screen&, Cells&, console::Device&) {}, "screen all"},
      {[](Screen&, Cells&, console::Device&) {}, ""},
      {[](Screen& s, Cells&, console::Device&) { s.SetForeground(7); }, ""},
      {[](Screen& s, Cells&, console::Device&) { s.MoveCursor(1, 3), s.Put('*'); }, "screen 3"},
      {[](Screen& s, Cells&, console::Device&) { s.MoveCursor(40, 25); }, "screen"},
      {[](Screen&, Cells&, console::Device& d) { d.RedrawAll(); }, "screen all"},
      {[](Screen&, Cells& c, console::Device&) { c.size = kSmall; }, "notice"},
      {[](Screen& s, Cells&, console::Device&) { s.Put('A'); }, ""},
      {[](Screen&, Cells& c, console::Device&) { c.size = kLarge; }, "screen all"},
      {[](Screen&, Cells& c, console::Device&) {
         c.size = {40, 120};
       },
       "screen all"},
  };
  int n = 0;
  for (const auto& step : steps) {
    step.change(screen, cells, device);
    device.Show(screen);
    EXPECT_EQ(cells.Take(), step.handed) << "step " << n;
    ++n;
  }
}

}  // namespace
