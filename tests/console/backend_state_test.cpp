#include "console/backend_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/xterm.h"

namespace {

using console::BackendState;
using console::Key;
using console::Screen;
using console::WindowSize;

constexpr WindowSize kLarge{30, 100};
constexpr WindowSize kSmall{20, 60};

struct Display {
  BackendState state;
  Screen screen;
  const console::Capabilities caps = console::XtermCapabilities();

  Display() {
    screen.SetForeground(14);
    screen.SetBackground(1);
    screen.Clear();
    screen.Put('*');
  }
  std::string Frame(WindowSize size) { return state.Frame(screen, size, caps); }
  std::string Whole() const { return console::Render(std::nullopt, screen, caps).bytes; }
  std::vector<Key> TakeAll() {
    std::vector<Key> keys;
    while (const std::optional<Key> key = state.TakeKey()) keys.push_back(*key);
    return keys;
  }
};

TEST(BackendState, DrawsWholeFirstThenOnlyWhatChanged) {
  Display d;
  EXPECT_EQ(d.Frame(kLarge), d.Whole());
  EXPECT_EQ(d.Frame(kLarge), "");
  d.screen.Put('A');
  EXPECT_EQ(d.Frame(kLarge), "A");
  d.state.RedrawAll();
  EXPECT_EQ(d.Frame(kLarge), d.Whole());
}

TEST(BackendState, ShowsTheNoticeOncePerSizeThenTheWholeScreenWhenItFits) {
  Display d;
  d.Frame(kLarge);
  EXPECT_EQ(d.Frame(kSmall), console::RenderNotice(kSmall, d.caps));
  EXPECT_TRUE(d.state.notice_up());
  d.screen.Put('A');  // the run goes on behind the notice
  EXPECT_EQ(d.Frame(kSmall), "");
  EXPECT_EQ(d.Frame({20, 61}), console::RenderNotice({20, 61}, d.caps));
  d.state.RedrawAll();  // a resize to the same size draws it again
  EXPECT_FALSE(d.state.notice_up());
  EXPECT_EQ(d.Frame({20, 61}), console::RenderNotice({20, 61}, d.caps));
  EXPECT_EQ(d.Frame(kLarge), d.Whole());
  EXPECT_FALSE(d.state.notice_up());
}

// Without a controlling terminal no signal tells of a resize: a frame for a window of another
// size than the last one's is drawn whole, since the window may show anything by then.
TEST(BackendState, AFrameForANewSizeIsDrawnWhole) {
  Display d;
  d.Frame(kLarge);
  d.screen.Put('A');
  EXPECT_EQ(d.Frame({31, 100}), d.Whole());
  d.screen.Put('B');
  EXPECT_EQ(d.Frame({31, 100}), "B");
  EXPECT_EQ(d.Frame(kLarge), d.Whole());
}

// A display of cells is handed a screen when a cell or the cursor changed, not for a change of
// the current colours alone, and again after a redraw.
TEST(BackendState, CellsAreHandedOverWhenACellOrTheCursorChanged) {
  Display d;
  const auto handed = [&d] {
    return d.state.Cells(d.screen, kLarge).kind == console::CellFrame::Kind::kScreen;
  };
  EXPECT_TRUE(handed());
  EXPECT_FALSE(handed());
  d.screen.SetForeground(7);
  EXPECT_FALSE(handed());
  d.screen.MoveCursor(1, 1);
  d.screen.Put('*');  // the same glyph in another colour, the cursor back where it was
  EXPECT_TRUE(handed());
  EXPECT_FALSE(handed());
  d.screen.MoveCursor(40, 25);
  EXPECT_TRUE(handed());
  d.state.RedrawAll();
  EXPECT_TRUE(handed());
}

// Ctrl-C typed at the notice ends the run; pasted, or with the screen up, or another key, not.
TEST(BackendState, ATypedCtrlCAtTheNoticeEndsTheRun) {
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
    Display d;
    d.Frame(c.size);
    EXPECT_EQ(d.state.EndsAtNotice(c.keys), c.ends)
        << "window " << c.size.rows << "x" << c.size.columns << ", first key " << c.keys.front();
  }
}

TEST(BackendState, KeysGoInOrderAndThoseAtTheNoticeAreDropped) {
  Display d;
  EXPECT_EQ(d.state.TakeKey(), std::nullopt);
  d.Frame(kLarge);
  d.state.AddKeys({Key::Char('a'), Key::Scan(59)});
  d.state.AddKeys({Key::Char('b')});
  EXPECT_EQ(d.TakeAll(), (std::vector<Key>{Key::Char('a'), Key::Scan(59), Key::Char('b')}));

  d.state.AddKeys({Key::Char('c')});  // not yet taken when the window shrinks
  d.Frame(kSmall);
  d.state.AddKeys({Key::Char('d')});  // typed at the notice
  EXPECT_EQ(d.TakeAll(), std::vector<Key>{});
  d.Frame(kLarge);
  d.state.AddKeys({Key::Char('e')});
  EXPECT_EQ(d.TakeAll(), std::vector<Key>{Key::Char('e')});
}

// A display of cells gets the same decisions: what it shows, to write only what differs, or the
// notice once per size; every time it cannot know what it shows, nothing to compare with.
TEST(BackendState, ADisplayOfCellsIsToldWhatItShowsOrToShowTheNotice) {
  using Kind = console::CellFrame::Kind;
  Display d;
  const auto expect = [&](WindowSize size, Kind kind, std::optional<Screen> before, const char* when) {
    const console::CellFrame frame = d.state.Cells(d.screen, size);
    EXPECT_EQ(frame.kind, kind) << when;
    EXPECT_EQ(frame.before.has_value(), before.has_value()) << when;
    if (frame.before && before) {
      EXPECT_TRUE(frame.before->at(1, 1) == before->at(1, 1) && frame.before->at(2, 1) == before->at(2, 1))
          << when;
    }
  };
  expect(kLarge, Kind::kScreen, std::nullopt, "the first frame");
  const Screen first = d.screen;
  d.screen.Put('A');
  expect(kLarge, Kind::kScreen, first, "after a change");
  expect(kSmall, Kind::kNotice, std::nullopt, "a small window");
  d.state.AddKeys({Key::Char('x')});
  expect(kSmall, Kind::kNothing, std::nullopt, "the notice again");
  EXPECT_EQ(d.state.TakeKey(), std::nullopt);
  expect(kLarge, Kind::kScreen, std::nullopt, "large again");
  expect({40, 120}, Kind::kScreen, std::nullopt, "another size");
  d.state.RedrawAll();
  expect({40, 120}, Kind::kScreen, std::nullopt, "after RedrawAll");
}

}  // namespace
