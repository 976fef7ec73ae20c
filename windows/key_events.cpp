#include "windows/key_events.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "console/code_page.h"
#include "console/key_table.h"
#include "console/scan_codes.h"

namespace windows {
namespace {

using console::Key;
using console::keys::Modifier;

// AltGr comes as right Alt with left Ctrl and gives characters, which are taken before this is
// asked.
Modifier Held(std::uint32_t control) {
  return console::keys::Held((control & (kLeftCtrlPressed | kRightCtrlPressed)) != 0,
                             (control & (kLeftAltPressed | kRightAltPressed)) != 0,
                             (control & kShiftPressed) != 0);
}

std::optional<Key> CharacterKey(char16_t ch) {
  // Control characters as they are: Enter, Backspace, Tab, Ctrl-C, Ctrl-Z ..., and Ctrl-Backspace.
  if (ch < 0x20 || ch == 0x7F) return Key::Char(static_cast<std::uint8_t>(ch));
  if (const auto byte = cp437::ByteFor(ch)) return Key::Char(*byte);
  return std::nullopt;  // no cell for it, or half of a surrogate pair
}

std::optional<Key> WithCharacter(const KeyEvent& e) {
  const Modifier held = Held(e.control);
  if (held == Modifier::kAlt && e.ch < 0x80) {
    if (const auto scan = console::keys::ScanForAlt(static_cast<std::uint8_t>(e.ch))) return Key::Scan(*scan);
  }
  if (e.ch == '\t' && held == Modifier::kShift) return Key::Scan(console::scan::kBackTab.shift);
  return CharacterKey(e.ch);
}

// A digit of the numeric keypad (not a grey key) typed with Alt alone: part of a character
// code, which comes whole on the Alt key's release. The scan codes are those of 7 8 9, 4 5 6,
// 1 2 3 and 0, whatever Num Lock makes of them.
bool AltCodeDigit(const KeyEvent& e) {
  constexpr std::uint16_t kDigits[] = {71, 72, 73, 75, 76, 77, 79, 80, 81, 82};
  return Held(e.control) == Modifier::kAlt && (e.control & kEnhancedKey) == 0 &&
         std::find(std::begin(kDigits), std::end(kDigits), e.scan) != std::end(kDigits);
}

std::optional<Key> WithoutCharacter(const KeyEvent& e) {
  const Modifier held = Held(e.control);
  // The function keys by their virtual key: F11 and F12 report scan codes the PC's BIOS renumbers.
  if (e.virtual_key >= kVirtualF1 && e.virtual_key <= kVirtualF12)
    return Key::Scan(console::keys::ScanWith(console::scan::Function(e.virtual_key - kVirtualF1 + 1), held));
  if (e.scan <= 0xFF) {
    if (const auto codes = console::keys::EditingKey(static_cast<std::uint8_t>(e.scan)))
      return Key::Scan(console::keys::ScanWith(*codes, held));
  }
  // Alt with a letter or digit where the console gives no character for it.
  if (held == Modifier::kAlt && e.virtual_key < 0x80) {
    if (const auto scan = console::keys::ScanForAlt(static_cast<std::uint8_t>(e.virtual_key)))
      return Key::Scan(*scan);
  }
  return std::nullopt;
}

std::optional<Key> Translate(const KeyEvent& e) {
  // Windows gives Esc its character itself; not every console does.
  if (e.virtual_key == kVirtualEscape) return Key::Char(console::kEscape);
  // Ctrl-Break always comes as a ctrl event too, which gives the run its Ctrl-C: once is enough.
  if (e.virtual_key == kVirtualCancel) return std::nullopt;
  if (AltCodeDigit(e)) return std::nullopt;
  return e.ch != 0 ? WithCharacter(e) : WithoutCharacter(e);
}

}  // namespace

void AppendKeys(const KeyEvent& event, std::vector<console::Key>& out) {
  if (!event.down) {
    // The character of an Alt code or of a paste, once, and as itself: Alt is up by now.
    if (event.virtual_key != kVirtualAlt || event.ch == 0) return;
    if (const std::optional<Key> key = CharacterKey(event.ch)) out.push_back(*key);
    return;
  }
  const std::optional<Key> key = Translate(event);
  if (!key) return;
  for (int i = 0; i < (event.repeat > 0 ? event.repeat : 1); ++i) out.push_back(*key);
}

}  // namespace windows
