/*
 * Feeds AppendKeys one console key event at a time and compares the keys it appends with those a
 * PC keyboard would give: a character, a scan code, or nothing. The table covers both routes
 * through the translation, events that carry a character and events whose character is 0, along
 * with repeats, releases and keys that must stay silent.
 */
#include "windows/key_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scan_codes.h"

namespace {

using console::Key;
using windows::KeyEvent;

// kAltGr is right Alt together with left Ctrl, so it counts as Ctrl held, not Alt. kGrey takes no
// part in the translation: Up gives scan 72 with it or without.
constexpr std::uint32_t kCtrl = windows::kLeftCtrlPressed, kAlt = windows::kLeftAltPressed,
                        kShift = windows::kShiftPressed, kAltGr = windows::kRightAltPressed | kCtrl,
                        kGrey = 0x0100;  // ENHANCED_KEY

std::vector<Key> Keys(const KeyEvent& event) {
  std::vector<Key> keys;
  windows::AppendKeys(event, keys);
  return keys;
}

// Comparing keys as text lets a failure show both whole lists; an empty list becomes an empty
// string.
std::string Shown(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& key : keys) out += "[" + testing::PrintToString(key) + "]";
  return out;
}

// Virtual key, scan code and character as Windows (and Wine) report them.
TEST(KeyEvents, EachKeyAsThePcKeyboardGivesIt) {
  struct Case {
    const char* what;
    // Filled in the order down, repeat, virtual key, scan code, character, control bits.
    KeyEvent event;
    std::vector<Key> keys;
  };
  // F11 goes by its virtual key, 0x7A - 0x70 + 1 = 11, so the result is 133 and not the reported
  // scan code 87. Ctrl-Left has no character, so scan code 75 is looked up as an editing key and
  // the held Ctrl picks 115. Alt-A is looked up by its character or, where that is 0, by its
  // virtual key; both give 30.
  const Case cases[] = {
      {"a", {true, 1, 'A', 30, u'a', 0}, {Key::Char('a')}},
      {"S", {true, 1, 'S', 31, u'S', kShift}, {Key::Char('S')}},
      {"Ñ, from a keyboard that reports no key", {true, 1, 0, 0, u'Ñ', 0}, {Key::Char(0xA5)}},
      {"ü", {true, 1, 0xBA, 26, u'ü', 0}, {Key::Char(0x81)}},
      {"Enter", {true, 1, 0x0D, 28, u'\r', 0}, {Key::Char(13)}},
      {"Backspace", {true, 1, 0x08, 14, u'\b', 0}, {Key::Char(8)}},
      {"Esc, as Wine gives it", {true, 1, 0x1B, 1, 0, 0}, {Key::Char(27)}},
      {"Esc, as Windows gives it", {true, 1, 0x1B, 1, 0x1B, 0}, {Key::Char(27)}},
      {"Ctrl-C", {true, 1, 'C', 46, 3, kCtrl}, {Key::Char(3)}},
      {"Ctrl-Z", {true, 1, 'Z', 44, 26, kCtrl}, {Key::Char(26)}},
      {"Ctrl-Break, whose Ctrl-C comes with its ctrl event", {true, 1, 0x03, 70, 0, kCtrl}, {}},
      {"Tab", {true, 1, 0x09, 15, u'\t', 0}, {Key::Char(9)}},
      {"Shift-Tab", {true, 1, 0x09, 15, u'\t', kShift}, {Key::Scan(15)}},
      {"Up", {true, 1, 0x26, 72, 0, kGrey}, {Key::Scan(72)}},
      {"Up on the keypad", {true, 1, 0x68, 72, 0, 0}, {Key::Scan(72)}},
      {"Left", {true, 1, 0x25, 75, 0, kGrey}, {Key::Scan(75)}},
      {"Ctrl-Left", {true, 1, 0x25, 75, 0, kGrey | kCtrl}, {Key::Scan(115)}},
      {"Alt-Down", {true, 1, 0x28, 80, 0, kGrey | kAlt}, {Key::Scan(160)}},
      {"Shift-Delete", {true, 1, 0x2E, 83, 0, kGrey | kShift}, {Key::Scan(83)}},
      {"Page Down", {true, 1, 0x22, 81, 0, kGrey}, {Key::Scan(81)}},
      {"F1", {true, 1, 0x70, 59, 0, 0}, {Key::Scan(59)}},
      {"Shift-F1", {true, 1, 0x70, 59, 0, kShift}, {Key::Scan(84)}},
      {"F10", {true, 1, 0x79, 68, 0, 0}, {Key::Scan(68)}},
      {"F11", {true, 1, 0x7A, 87, 0, 0}, {Key::Scan(133)}},
      {"Ctrl-F12", {true, 1, 0x7B, 88, 0, kCtrl}, {Key::Scan(138)}},
      {"Alt-A", {true, 1, 'A', 30, u'a', kAlt}, {Key::Scan(30)}},
      {"Alt-A with no character", {true, 1, 'A', 30, 0, kAlt}, {Key::Scan(30)}},
      {"Alt-1", {true, 1, '1', 2, u'1', kAlt}, {Key::Scan(120)}},
      {"AltGr-2, an @ on a Spanish keyboard", {true, 1, '2', 3, u'@', kAltGr}, {Key::Char('@')}},
      {"a held down, three repeats",
       {true, 3, 'A', 30, u'a', 0},
       {Key::Char('a'), Key::Char('a'), Key::Char('a')}},
      {"a released", {false, 1, 'A', 30, u'a', 0}, {}},
      {"Shift alone", {true, 1, 0x10, 42, 0, kShift}, {}},
      {"Ctrl alone", {true, 1, 0x11, 29, 0, kCtrl}, {}},
      {"Caps Lock", {true, 1, 0x14, 58, 0, 0}, {}},
      {"€, which has no cell", {true, 1, 'E', 18, u'€', kAltGr}, {}},
      {"half of a surrogate pair", {true, 1, 0, 0, 0xD83D, 0}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(Keys(c.event)), Shown(c.keys)) << c.what;
}

}  // namespace
