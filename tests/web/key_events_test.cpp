/*
 * Checks how browser input becomes PC keys at three levels: a single key down, a run of text, and
 * the queued records that carry both. Each test walks a table of inputs and expected keys and
 * compares the two sides as printed text, so a failure shows the keys themselves.
 */
#include "web/key_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console::Key;

// Brackets each key so that the keys stay apart in the output; an empty list gives an empty
// string.
std::string Shown(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& key : keys) out += "[" + testing::PrintToString(key) + "]";
  return out;
}

// Borrows the bracketed form through a vector of one; the bare word for no key cannot equal a
// bracketed key.
std::string Shown(const std::optional<Key>& key) { return key ? Shown(std::vector<Key>{*key}) : "none"; }

// The third field is the pasted flag, which AppendText sets on pasted characters and AppendInput
// leaves false for a 'c' record.
Key Pasted(std::uint8_t ch) { return Key{ch, 0, true}; }

// KeyboardEvent.key and the modifiers as the browser reports them.
TEST(PageKeys, EachKeyDownAsThePcKeyboardGivesIt) {
  using web::kAlt, web::kCtrl, web::kShift;
  const struct {
    const char* name;
    unsigned modifiers;
    // Empty where the key down must be ignored.
    std::optional<Key> key;
  } cases[] = {
      {"ArrowUp", 0, Key::Scan(72)},
      {"ArrowLeft", 0, Key::Scan(75)},
      {"ArrowRight", kCtrl, Key::Scan(116)},
      {"ArrowDown", kAlt, Key::Scan(160)},
      {"Home", 0, Key::Scan(71)},
      {"End", kShift, Key::Scan(79)},
      {"PageDown", 0, Key::Scan(81)},
      {"Insert", 0, Key::Scan(82)},
      {"Delete", kCtrl, Key::Scan(147)},
      {"F1", 0, Key::Scan(59)},
      {"F2", kShift, Key::Scan(85)},
      {"F10", kCtrl, Key::Scan(103)},
      {"F1", kAlt, Key::Scan(104)},
      {"F11", 0, Key::Scan(133)},
      {"F12", kShift, Key::Scan(136)},
      {"F1", kCtrl | kShift, Key::Scan(94)},  // Ctrl decides, as on the PC
      {"F1", kCtrl | kAlt, Key::Scan(94)},
      {"ArrowUp", kCtrl | kAlt | kShift, Key::Scan(141)},
      {"Delete", kAlt | kShift, Key::Scan(163)},  // then Alt
      {"Enter", 0, Key::Char(13)},
      {"Escape", 0, Key::Char(27)},
      {"Backspace", 0, Key::Char(8)},
      {"Backspace", kCtrl, Key::Char(0x7F)},
      {"Tab", 0, Key::Char(9)},
      {"Tab", kShift, Key::Scan(15)},
      {"c", kCtrl, Key::Char(3)},
      {"C", kCtrl | kShift, Key::Char(3)},
      {"z", kCtrl, Key::Char(26)},
      {"Pause", kCtrl, Key::Char(3)},
      {"Cancel", kCtrl, Key::Char(3)},
      {"x", kAlt, Key::Scan(45)},
      {"X", kAlt | kShift, Key::Scan(45)},
      {"1", kAlt, Key::Scan(120)},
      {"a", 0, Key::Char('a')},
      // Keys the PC has no code for.
      {"1", kCtrl, std::nullopt},
      {",", kAlt, std::nullopt},
      {"Pause", 0, std::nullopt},
      {"Shift", kShift, std::nullopt},
      {"CapsLock", 0, std::nullopt},
      {"ContextMenu", 0, std::nullopt},
      {"ñ", kAlt, std::nullopt},
      {"", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    EXPECT_EQ(Shown(web::KeyFor(c.name, c.modifiers)), Shown(c.key))
        << c.name << " with modifiers " << c.modifiers;
  }
}

TEST(PageKeys, TextIsEachCharacterTypedAndAPasteIsTextOnly) {
  const struct {
    const char* utf8;
    bool pasted;
    // A CR LF pair counts once, so "A\r\nB\n" gives four keys. The pasted row keeps five: its line
    // end, tab, Esc and DEL all vanish.
    std::vector<Key> keys;
  } cases[] = {
      {"Aé", false, {Key::Char('A'), Key::Char(0x82)}},
      {"ÑU\r", false, {Key::Char(0xA5), Key::Char('U'), Key::Char(13)}},
      {"A\r\nB\n", false, {Key::Char('A'), Key::Char(13), Key::Char('B'), Key::Char(13)}},
      {"\t\x1b", false, {Key::Char(9), Key::Char(27)}},
      {"€→", false, {}},  // no code page 437 cell
      {"J\xff"
       "K",
       false,
       {Key::Char('J'), Key::Char('K')}},  // not UTF-8
      {"JOSé\r\nX\t\x1b\x7f", true, {Pasted('J'), Pasted('O'), Pasted('S'), Pasted(0x82), Pasted('X')}},
  };
  for (const auto& c : cases) {
    std::vector<Key> keys;
    web::AppendText(c.utf8, c.pasted, keys);
    EXPECT_EQ(Shown(keys), Shown(c.keys))
        << testing::PrintToString(std::string(c.utf8)) << (c.pasted ? " pasted" : " typed");
  }
}

// What the page queues: Esc and then a letter stay two keys however fast they come, and a key
// after a record of text is not lost.
TEST(PageKeys, TheQueuedRecordsAreReadInOrder) {
  using std::string_literals::operator""s;
  const struct {
    // Records contain NULs, so the rows use the s suffix, which keeps the full length where a
    // plain literal would stop at the first NUL. In the third row '4' is Ctrl, giving 141; the
    // paste loses its CR; and the NUL after 'c' is the character byte, not an end, with 0x3b as
    // scan code 59.
    std::string records;
    std::vector<Key> keys;
  } cases[] = {
      {"k0Escape\0t"
       "J\0"s,
       {Key::Char(27), Key::Char('J')}},
      {"tAB\0k0Escape\0tJ\0"s, {Key::Char('A'), Key::Char('B'), Key::Char(27), Key::Char('J')}},
      {"k4ArrowUp\0pX\r\0c\0\x3b"s, {Key::Scan(141), Pasted('X'), Key::Scan(59)}},
      {"c \0cS\0"s, {Key::Char(' '), Key::Char('S')}},
      {"k0NoSuchKey\0tA\0"s, {Key::Char('A')}},
      {"tA\0k9F1\0tB\0"s, {Key::Char('A')}},  // a record of no kind the page writes ends it
      {"tA\0tB"s, {Key::Char('A')}},          // cut short
      {"tA\0c\x01"s, {Key::Char('A')}},
  };
  for (const auto& c : cases) {
    // Keys read before a bad or cut-short record stay in the vector, which is why those rows still
    // expect 'A'.
    std::vector<Key> keys;
    web::AppendInput(c.records, keys);
    EXPECT_EQ(Shown(keys), Shown(c.keys)) << testing::PrintToString(c.records);
  }
}

}  // namespace
