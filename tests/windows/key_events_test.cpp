/*
 * Checks which keys windows::AppendKeys makes of console key events. The first test gives each
 * event a vector of its own, covering presses, releases, repeats and modifiers. The second feeds
 * the whole event sequence of an Alt code into one vector, so a stray key from the Alt press or a
 * digit would show up beside the expected one. Both compare keys as printed text.
 */
#include "windows/key_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scan_codes.h"

namespace {

using console::Key;
using windows::KeyEvent;

// Windows reports AltGr as right Alt together with left Ctrl, so kAltGr holds both bits. kNumLock
// is a lock state, not a held key: the Alt code rows expect the same key with it or without it.
constexpr std::uint32_t kCtrl = windows::kLeftCtrlPressed, kAlt = windows::kLeftAltPressed,
                        kShift = windows::kShiftPressed, kAltGr = windows::kRightAltPressed | kCtrl,
                        kGrey = windows::kEnhancedKey, kNumLock = 0x0020;

// Starts from an empty vector, so the result is what this one event gives: no key, one, or one for
// each repeat.
std::vector<Key> Keys(const KeyEvent& event) {
  std::vector<Key> keys;
  windows::AppendKeys(event, keys);
  return keys;
}

// A held key reads as separate bracketed groups, three for three repeats, and an event that gives
// nothing reads as an empty string.
std::string Shown(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& key : keys) out += "[" + testing::PrintToString(key) + "]";
  return out;
}

// Virtual key, scan code and character as Windows (and Wine) report them.
TEST(KeyEvents, EachKeyAsThePcKeyboardGivesIt) {
  struct Case {
    const char* what;
    // Filled by position: key down, repeat count, virtual key, scan code, character, control key
    // state.
    KeyEvent event;
    std::vector<Key> keys;
  };
  // The expected code often differs from the event's scan code: F11 arrives as 87 and becomes 133,
  // Alt-1 arrives as 2 and becomes 120, and Ctrl turns F1 from 59 into 94. Ctrl-Break must give no
  // key even when its event carries character 3, or one press would count twice. AltGr-2 holds
  // both the Ctrl and Alt bits, yet must give its character.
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
      {"Ctrl-Break with the Ctrl-C character, as Windows gives it",
       {true, 1, 0x03, 70, 3, kCtrl | kGrey},
       {}},
      {"Ctrl-Break held down, two repeats", {true, 2, 0x03, 70, 3, kCtrl | kGrey}, {}},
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
      // Ctrl decides over Alt and Shift, as on the PC.
      {"Ctrl-Alt-F1", {true, 1, 0x70, 59, 0, kCtrl | kAlt}, {Key::Scan(94)}},
      {"Ctrl-Alt-Shift-Up", {true, 1, 0x26, 72, 0, kGrey | kCtrl | kAlt | kShift}, {Key::Scan(141)}},
      {"Alt-Shift-Delete", {true, 1, 0x2E, 83, 0, kGrey | kAlt | kShift}, {Key::Scan(163)}},
      {"Alt-A", {true, 1, 'A', 30, u'a', kAlt}, {Key::Scan(30)}},
      {"Alt-A with no character", {true, 1, 'A', 30, 0, kAlt}, {Key::Scan(30)}},
      {"Alt-1", {true, 1, '1', 2, u'1', kAlt}, {Key::Scan(120)}},
      {"Alt-Up, the grey key", {true, 1, 0x26, 72, 0, kGrey | kAlt}, {Key::Scan(152)}},
      {"Alt released with a character", {false, 1, 0x12, 56, u'Ñ', 0}, {Key::Char(0xA5)}},
      {"Alt released alone", {false, 1, 0x12, 56, 0, 0}, {}},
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

// Alt held, a code typed on the numeric keypad, Alt released: the console's events for it,
// Num Lock on or off, and for a pasted character the keyboard layout lacks. Each code is one key.
std::vector<KeyEvent> AltCode(const std::vector<std::uint16_t>& scans, bool num_lock, char16_t ch) {
  // The virtual keys Num Lock gives the keypad's 7 8 9, 4 5 6, 1 2 3 and 0, and those it gives
  // without Num Lock (Home, Up, Page Up, Left, Clear, Right, End, Down, Page Down, Insert).
  auto virtual_key = [num_lock](std::uint16_t scan) -> std::uint16_t {
    // The index is the digit: 82 at position 0 is the keypad's 0, and 71 at position 7 is its 7.
    const std::uint16_t scans_in_order[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    // Runs in the same digit order as the scan codes, so the two arrays must change together. Scan
    // code 73 is found at 9, giving 0x69 with Num Lock and 0x21 without.
    const std::uint16_t without[] = {0x2D, 0x23, 0x28, 0x22, 0x25, 0x0C, 0x27, 0x24, 0x26, 0x21};
    for (std::uint16_t digit = 0; digit < 10; ++digit) {
      if (scans_in_order[digit] == scan) return num_lock ? 0x60 + digit : without[digit];
    }
    // Reached for a scan code outside the ten keypad digits; the lists passed in hold digits only.
    return 0;
  };
  const std::uint32_t lock = num_lock ? kNumLock : 0;
  // Alt goes down without a character, and its bit stays set through every digit that follows.
  std::vector<KeyEvent> events = {{true, 1, 0x12, 56, 0, kAlt | lock}};
  for (const std::uint16_t scan : scans) {
    // Press and release both carry character 0, so no digit event names the resulting character.
    events.push_back({true, 1, virtual_key(scan), scan, 0, kAlt | lock});
    events.push_back({false, 1, virtual_key(scan), scan, 0, kAlt | lock});
  }
  // The release alone carries the character, and its state no longer has the Alt bit, only the
  // lock.
  events.push_back({false, 1, 0x12, 56, ch, lock});
  return events;
}

TEST(KeyEvents, AnAltCodeIsOneKey) {
  // The scan codes of 0, 2, 0 and 9, in typing order; the list below is 6 and 5.
  const std::vector<std::uint16_t> k0209 = {82, 80, 82, 73};
  const std::vector<std::uint16_t> k65 = {77, 76};
  struct Case {
    const char* what;
    std::vector<KeyEvent> events;
    std::vector<Key> keys;
  };
  // The character on the release decides the key, not the number typed: 0209 comes with Ñ, whose
  // code page 437 byte is 0xA5, while 209 itself would be 0xD1. With no character on the release,
  // the digits must leave nothing behind.
  const Case cases[] = {
      {"Alt+0209, Num Lock on", AltCode(k0209, true, u'Ñ'), {Key::Char(0xA5)}},
      {"Alt+0209, Num Lock off", AltCode(k0209, false, u'Ñ'), {Key::Char(0xA5)}},
      {"Alt+65", AltCode(k65, true, u'A'), {Key::Char('A')}},
      {"ß pasted with a layout that lacks it", AltCode({80, 80, 76}, true, u'ß'), {Key::Char(0xE1)}},
      {"Alt+0128, €, which has no cell", AltCode({82, 79, 80, 72}, true, u'€'), {}},
      {"Alt and keypad digits, then no character", AltCode(k65, true, 0), {}},
  };
  for (const Case& c : cases) {
    // Shared by all events of the row, which must be fed in order, with the release last.
    std::vector<Key> keys;
    for (const KeyEvent& event : c.events) windows::AppendKeys(event, keys);
    EXPECT_EQ(Shown(keys), Shown(c.keys)) << c.what;
  }
}

}  // namespace
