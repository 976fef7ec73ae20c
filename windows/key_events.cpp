#include "windows/key_events.h"

#include <optional>

#include "console/code_page.h"
#include "console/key_table.h"
#include "console/scan_codes.h"

namespace windows {
namespace {

using console::Key;
using console::keys::Modifier;

// The PC's order when several are held: Ctrl, then Alt, then Shift. AltGr comes as right Alt
// with left Ctrl and gives characters, which are taken before this is asked.
Modifier Held(std::uint32_t control) {
  if (control & (kLeftCtrlPressed | kRightCtrlPressed)) return Modifier::kCtrl;
  if (control & (kLeftAltPressed | kRightAltPressed)) return Modifier::kAlt;
  if (control & kShiftPressed) return Modifier::kShift;
  return Modifier::kNone;
}

std::optional<Key> WithCharacter(const KeyEvent& e) {
  const Modifier held = Held(e.control);
  if (held == Modifier::kAlt && e.ch < 0x80) {
    if (const auto scan = console::keys::ScanForAlt(static_cast<std::uint8_t>(e.ch))) return Key::Scan(*scan);
  }
  if (e.ch == '\t' && held == Modifier::kShift) return Key::Scan(console::scan::kBackTab.shift);
  // Control characters as they are: Enter, Backspace, Tab, Ctrl-C, Ctrl-Z ..., and Ctrl-Backspace.
  if (e.ch < 0x20 || e.ch == 0x7F) return Key::Char(static_cast<std::uint8_t>(e.ch));
  if (const auto byte = cp437::ByteFor(e.ch)) return Key::Char(*byte);
  return std::nullopt;  // no cell for it, or half of a surrogate pair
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
  return e.ch != 0 ? WithCharacter(e) : WithoutCharacter(e);
}

}  // namespace

void AppendKeys(const KeyEvent& event, std::vector<console::Key>& out) {
  if (!event.down) return;
  const std::optional<Key> key = Translate(event);
  if (!key) return;
  for (int i = 0; i < (event.repeat > 0 ? event.repeat : 1); ++i) out.push_back(*key);
}

}  // namespace windows
