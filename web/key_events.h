// The page's keyboard as the PC keyboard reports keys: a browser's key down, by its
// KeyboardEvent.key and modifiers, and text typed or pasted into the page. No emscripten header,
// so that it is built and tested anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace web {

// The modifiers of a key down, as the page sends them.
inline constexpr unsigned kShift = 1, kAlt = 2, kCtrl = 4;

// The key a key down gives: the cursor, editing and function keys, Enter, Tab, Backspace, Esc,
// Ctrl with a letter and Alt with a letter or digit; nothing for a name the PC has no key for.
std::optional<console::Key> KeyFor(std::string_view name, unsigned modifiers);

// Each character of `utf8` as the key that types it, Enter for a line end; pasted, it is text
// only, and its control characters are dropped. A character with no code page 437 cell is too.
void AppendText(std::string_view utf8, bool pasted, std::vector<console::Key>& out);

// What the page queued since the run last asked (web/page/keyboard.mjs writes it), as keys.
// Records one after another, each a kind then its data:
//   'k', a modifiers digit, the key's name, NUL   a key down
//   't' or 'p', UTF-8 text, NUL                   text typed or pasted
//   'c', a character byte, a scan code byte       a key the page gives itself
// A record cut short or of another kind ends the reading.
void AppendInput(std::string_view records, std::vector<console::Key>& out);

}  // namespace web
