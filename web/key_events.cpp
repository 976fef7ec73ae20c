/*
 * Turns the page's reports into console keys. AppendInput splits the queue into records, passing
 * key downs to KeyFor and text to AppendText, which maps each decoded character through TypedChar.
 * The functions keep no state between calls, and the two Append functions add to the caller's
 * vector in input order.
 */
#include "web/key_events.h"

#include <array>
#include <utility>

#include "console/code_page.h"
#include "console/key_table.h"
#include "console/scan_codes.h"

namespace web {
namespace {

using console::Key;
using console::keys::Modifier;
namespace scan = console::scan;

// The size must equal the number of rows: a spare entry would have an empty name, and KeyFor would
// match an empty name to it.
constexpr std::array<std::pair<std::string_view, scan::Codes>, 22> kNamedKeys = {{
    {"ArrowUp", scan::kUp},       {"ArrowDown", scan::kDown},    {"ArrowLeft", scan::kLeft},
    {"ArrowRight", scan::kRight}, {"Home", scan::kHome},         {"End", scan::kEnd},
    {"PageUp", scan::kPageUp},    {"PageDown", scan::kPageDown}, {"Insert", scan::kInsert},
    {"Delete", scan::kDelete},    {"F1", scan::Function(1)},     {"F2", scan::Function(2)},
    {"F3", scan::Function(3)},    {"F4", scan::Function(4)},     {"F5", scan::Function(5)},
    {"F6", scan::Function(6)},    {"F7", scan::Function(7)},     {"F8", scan::Function(8)},
    {"F9", scan::Function(9)},    {"F10", scan::Function(10)},   {"F11", scan::Function(11)},
    {"F12", scan::Function(12)},
}};

// Reduces the bit set to one Modifier; the tests expect Ctrl to win over Alt, and Alt over Shift.
Modifier Held(unsigned modifiers) {
  return console::keys::Held((modifiers & kCtrl) != 0, (modifiers & kAlt) != 0, (modifiers & kShift) != 0);
}

std::optional<Key> ControlKey(std::string_view name, unsigned modifiers) {
  if (name == "Enter") return Key::Char(console::kEnter);
  if (name == "Escape") return Key::Char(console::kEscape);
  // Looks at the Shift bit alone, so Shift-Tab stays a back tab with Ctrl or Alt held too.
  if (name == "Tab") return modifiers & kShift ? Key::Scan(scan::kBackTab.shift) : Key::Char('\t');
  // Ctrl-Backspace is the PC's DEL.
  if (name == "Backspace") return Key::Char(modifiers & kCtrl ? 0x7F : console::kBackspace);
  // Ctrl-Break: the browser names it Cancel or Pause.
  if ((name == "Cancel" || name == "Pause") && (modifiers & kCtrl)) return Key::Char(console::kCtrlC);
  return std::nullopt;
}

// A key down of one ASCII character with Ctrl or Alt: Ctrl with a letter gives its control
// code, Alt with a letter or digit its scan code.
std::optional<Key> WithCharacter(char ch, unsigned modifiers) {
  const auto byte = static_cast<std::uint8_t>(ch);
  // Ctrl is tested before Alt, so with both held a letter gives its control code and a digit gives
  // nothing.
  if (modifiers & kCtrl) {
    // For 'c' this is 'c' - 'a' + 1 = 3; a capital, as Shift gives it, ends at the same code.
    if (ch >= 'a' && ch <= 'z') return Key::Char(static_cast<std::uint8_t>(ch - 'a' + 1));
    if (ch >= 'A' && ch <= 'Z') return Key::Char(static_cast<std::uint8_t>(ch - 'A' + 1));
    return std::nullopt;
  }
  if (modifiers & kAlt) {
    if (const auto code = console::keys::ScanForAlt(byte)) return Key::Scan(*code);
    return std::nullopt;
  }
  return Key::Char(byte);
}

std::optional<Key> TypedChar(char32_t cp, bool pasted) {
  std::optional<Key> key;
  // Must precede the control range below, which would pass LF on as 10 instead of Enter.
  if (cp == '\r' || cp == '\n') {
    key = Key::Char(console::kEnter);
  } else if (cp < 0x20 || cp == 0x7F) {
    key = Key::Char(static_cast<std::uint8_t>(cp));
  } else if (const auto byte = cp437::ByteFor(cp)) {
    key = Key::Char(*byte);
  }
  if (!key || !pasted) return key;
  // Tests the finished key, so a pasted line end, already turned into Enter, is dropped as well.
  if (key->ch < 0x20 || key->ch == 0x7F) return std::nullopt;  // a paste is text, never a command
  key->pasted = true;
  return key;
}

}  // namespace

std::optional<Key> KeyFor(std::string_view name, unsigned modifiers) {
  for (const auto& [named, codes] : kNamedKeys) {
    if (named == name) return Key::Scan(console::keys::ScanWith(codes, Held(modifiers)));
  }
  // Counts bytes, so "ñ", two bytes in UTF-8, goes on to ControlKey and gives nothing.
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 0x80)
    return WithCharacter(name[0], modifiers);
  return ControlKey(name, modifiers);
}

void AppendText(std::string_view utf8, bool pasted, std::vector<Key>& out) {
  for (std::size_t at = 0; at < utf8.size();) {
    // A successful decode must move `at` past the character, since the loop itself steps only on
    // failure.
    const std::optional<char32_t> cp = cp437::DecodeUtf8(utf8, at);
    if (!cp) {
      ++at;  // not UTF-8: dropped
      continue;
    }
    // A line end typed as CR LF is one Enter.
    if (*cp == '\r' && at < utf8.size() && utf8[at] == '\n') ++at;
    if (const std::optional<Key> key = TypedChar(*cp, pasted)) out.push_back(*key);
  }
}

void AppendInput(std::string_view records, std::vector<Key>& out) {
  std::size_t at = 0;
  while (at < records.size()) {
    const char kind = records[at++];
    if (kind == 'c') {
      // This kind has a fixed length because either data byte may be NUL.
      if (records.size() - at < 2) return;
      out.push_back(
          Key{static_cast<std::uint8_t>(records[at]), static_cast<std::uint8_t>(records[at + 1]), false});
      at += 2;
      continue;
    }
    const std::size_t end = records.find('\0', at);
    if (end == std::string_view::npos) return;
    const std::string_view data = records.substr(at, end - at);
    at = end + 1;
    // The digit is the sum of the modifier bits, 0 to 7, so '4' is Ctrl alone. An 8 or 9 ends the
    // reading, while a name without a key is merely skipped.
    if (kind == 'k' && !data.empty() && data[0] >= '0' && data[0] <= '7') {
      if (const auto key = KeyFor(data.substr(1), static_cast<unsigned>(data[0] - '0'))) out.push_back(*key);
    } else if (kind == 't' || kind == 'p') {
      AppendText(data, kind == 'p', out);
    } else {
      // Keys already appended stay in `out`.
      return;
    }
  }
}

}  // namespace web
