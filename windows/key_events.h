// The Windows console's key events as the PC keyboard reports keys: a character, or 0 and a scan
// code. No Windows header, so that it is built and tested anywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "console/key.h"

namespace windows {

// A KEY_EVENT_RECORD's fields.
struct KeyEvent {
  bool down = true;
  std::uint16_t repeat = 1;
  std::uint16_t virtual_key = 0;
  std::uint16_t scan = 0;  // the PC scan code of the key alone
  char16_t ch = 0;         // UTF-16; 0 for a key without a character
  std::uint32_t control = 0;
};

// The bits of KeyEvent::control and the virtual keys that count here, as the console API
// defines them.
inline constexpr std::uint32_t kRightAltPressed = 0x0001, kLeftAltPressed = 0x0002,
                               kRightCtrlPressed = 0x0004, kLeftCtrlPressed = 0x0008, kShiftPressed = 0x0010,
                               kEnhancedKey = 0x0100;
inline constexpr std::uint16_t kVirtualCancel = 0x03, kVirtualAlt = 0x12, kVirtualEscape = 0x1B,
                               kVirtualF1 = 0x70, kVirtualF12 = 0x7B;

// Appends the keys a key press gives, once for each repeat. A release gives none, but for the
// Alt key's when it carries a character: the console's way of giving a code typed on the
// keypad with Alt held (Alt+0209 for Ñ) and a pasted character the keyboard layout lacks, each
// one key. The keypad digits typed with Alt for such a code give none, nor do a modifier pressed
// alone, a character with no code page 437 cell and Ctrl-Break (its Ctrl-C comes with the ctrl
// event Windows always makes of it).
void AppendKeys(const KeyEvent& event, std::vector<console::Key>& out);

}  // namespace windows
