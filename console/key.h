// A key as the PC keyboard reports it: a character code, or 0 and a scan code.
#pragma once

#include <cstdint>
#include <ostream>

namespace console {

struct Key {
  std::uint8_t ch = 0;    // character code; 0 for a key without a character
  std::uint8_t scan = 0;  // PC scan code of a key without a character
  bool pasted = false;    // arrived inside a bracketed paste: text, never a command

  static constexpr Key Char(std::uint8_t c) { return Key{c, 0, false}; }
  static constexpr Key Scan(std::uint8_t s) { return Key{0, s, false}; }
  friend bool operator==(const Key&, const Key&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Key& k) {
  os << (k.ch ? "char " : "scan ") << int(k.ch ? k.ch : k.scan);
  return os << (k.pasted ? " (pasted)" : "");
}

// Character codes the console gives meaning to.
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
// Ctrl-C, an ordinary key in raw mode; only the terminal's small-window notice gives it a meaning.
inline constexpr std::uint8_t kCtrlC = 3;

}  // namespace console
