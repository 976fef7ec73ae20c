// What the PC keyboard reports for the keys a terminal sends as escape sequences.
#pragma once

#include <cstdint>
#include <optional>

#include "console/scan_codes.h"

namespace console::keys {

// Which modifier decides the scan code when several are held: Ctrl, then Alt, then Shift.
enum class Modifier : std::uint8_t { kNone, kShift, kCtrl, kAlt };

// The PC's order when several are held: Ctrl, then Alt, then Shift.
Modifier Held(bool ctrl, bool alt, bool shift);

// The code of `codes` for `modifier`; the plain one where the PC has none for the combination.
std::uint8_t ScanWith(const scan::Codes& codes, Modifier modifier);

// The cursor or editing key (Home, Up, ... Delete) whose code alone is `plain`, as a keyboard
// that reports PC scan codes gives it; nullopt for any other code.
std::optional<scan::Codes> EditingKey(std::uint8_t plain);

// The modifier of an xterm parameter (2 Shift, 3 Alt, 5 Ctrl, ... as 1 + a bit mask).
Modifier FromXtermParameter(int parameter);

// The final byte of CSI or SS3 cursor and function keys: ESC [ A, ESC O P, ESC [ 1 ; 5 H ...
std::optional<std::uint8_t> ScanForLetter(char final, Modifier modifier);

// The number of ESC [ n ~ forms: 2 Ins, 3 Del, 5 PgUp, 11 F1, 24 F12 ...
std::optional<std::uint8_t> ScanForNumber(int number, Modifier modifier);

// The letter of the console's own ESC [ [ A ... ESC [ [ E forms of F1 to F5.
std::optional<std::uint8_t> ScanForLinuxFunction(char letter);

// Alt with a letter (either case) or a digit, sent as ESC followed by the character.
std::optional<std::uint8_t> ScanForAlt(std::uint8_t ch);

// Characters of the application keypad, sent as ESC O followed by a letter.
std::optional<std::uint8_t> CharForKeypad(char final);

}  // namespace console::keys
