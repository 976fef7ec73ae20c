#include "console/key_table.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "console/scan_codes.h"

namespace console::keys {
namespace {

using scan::Function;

template <typename K>
struct Entry {
  K key;
  scan::Codes scans;  // where a code is 0 the plain one stands in
};

// Upper case only: KeyDecoder raises the rxvt finals a to d before asking. No letter here may also
// stand in kKeypad, which is tried first for a bare ESC O sequence.
constexpr Entry<char> kLetters[] = {
    {'A', scan::kUp},   {'B', scan::kDown}, {'C', scan::kRight},   {'D', scan::kLeft},
    {'H', scan::kHome}, {'F', scan::kEnd},  {'P', Function(1)},    {'Q', Function(2)},
    {'R', Function(3)}, {'S', Function(4)}, {'Z', scan::kBackTab},
};

// Home and End each have two numbers, since terminals differ. The numbering has gaps, so 16 and 22
// find nothing.
constexpr Entry<int> kNumbers[] = {
    {1, scan::kHome},     {2, scan::kInsert}, {3, scan::kDelete}, {4, scan::kEnd},    {5, scan::kPageUp},
    {6, scan::kPageDown}, {7, scan::kHome},   {8, scan::kEnd},    {11, Function(1)},  {12, Function(2)},
    {13, Function(3)},    {14, Function(4)},  {15, Function(5)},  {17, Function(6)},  {18, Function(7)},
    {19, Function(8)},    {20, Function(9)},  {21, Function(10)}, {23, Function(11)}, {24, Function(12)},
};

constexpr Entry<char> kLinuxFunctions[] = {
    {'A', Function(1)}, {'B', Function(2)}, {'C', Function(3)}, {'D', Function(4)}, {'E', Function(5)},
};

// The PC keyboard's rows: Alt-Q is 16, Alt-A 30, Alt-Z 44; Alt-1 is 120 and Alt-0 129.
constexpr std::array<std::pair<const char*, std::uint8_t>, 4> kAltRows = {{
    {"qwertyuiop", 16},
    {"asdfghjkl", 30},
    {"zxcvbnm", 44},
    {"1234567890", 120},
}};

constexpr std::pair<char, std::uint8_t> kKeypad[] = {
    {'M', 13},  {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'},
    {'n', '.'}, {'o', '/'}, {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'},
    {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'},
};

constexpr scan::Codes kEditing[] = {scan::kHome, scan::kUp,   scan::kPageUp,   scan::kLeft,   scan::kRight,
                                    scan::kEnd,  scan::kDown, scan::kPageDown, scan::kInsert, scan::kDelete};

template <typename K, std::size_t N>
std::optional<std::uint8_t> Lookup(const Entry<K> (&table)[N], K key, Modifier m) {
  const auto it =
      std::find_if(std::begin(table), std::end(table), [&](const auto& e) { return e.key == key; });
  if (it == std::end(table)) return std::nullopt;
  return ScanWith(it->scans, m);
}

}  // namespace

std::uint8_t ScanWith(const scan::Codes& s, Modifier m) {
  const std::uint8_t chosen = m == Modifier::kShift  ? s.shift
                              : m == Modifier::kCtrl ? s.ctrl
                              : m == Modifier::kAlt  ? s.alt
                                                     : s.plain;
  // A key always yields its plain code rather than 0 when the combination has none.
  return chosen ? chosen : s.plain;
}

std::optional<scan::Codes> EditingKey(std::uint8_t plain) {
  for (const scan::Codes& codes : kEditing)
    if (codes.plain == plain) return codes;
  return std::nullopt;
}

Modifier Held(bool ctrl, bool alt, bool shift) {
  if (ctrl) return Modifier::kCtrl;
  if (alt) return Modifier::kAlt;
  if (shift) return Modifier::kShift;
  return Modifier::kNone;
}

Modifier FromXtermParameter(int parameter) {
  const int bits = parameter - 1;
  if (bits <= 0) return Modifier::kNone;
  return Held((bits & 4) != 0, (bits & (2 | 8)) != 0, (bits & 1) != 0);  // 8 is Meta, taken as Alt
}

std::optional<std::uint8_t> ScanForLetter(char final, Modifier modifier) {
  return Lookup(kLetters, final, modifier);
}

std::optional<std::uint8_t> ScanForNumber(int number, Modifier modifier) {
  return Lookup(kNumbers, number, modifier);
}

std::optional<std::uint8_t> ScanForLinuxFunction(char letter) {
  return Lookup(kLinuxFunctions, letter, Modifier::kNone);
}

std::optional<std::uint8_t> ScanForAlt(std::uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<std::uint8_t>(ch - 'A' + 'a');
  // A code is the row's first plus the position: 'E' becomes 'e', third in its row, so 16 + 2 =
  // 18.
  for (const auto& [keys, first] : kAltRows) {
    for (int i = 0; keys[i] != '\0'; ++i)
      if (static_cast<std::uint8_t>(keys[i]) == ch) return static_cast<std::uint8_t>(first + i);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> CharForKeypad(char final) {
  for (const auto& [key, ch] : kKeypad)
    if (key == final) return ch;
  return std::nullopt;
}

}  // namespace console::keys
