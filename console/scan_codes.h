// The PC keyboard's scan codes of the keys without a character, alone and with each modifier.
#pragma once

#include <cstdint>

namespace console::scan {

// 0 where the PC has no code for the combination.
struct Codes {
  std::uint8_t plain, shift, ctrl, alt;
};

inline constexpr Codes kHome{71, 71, 119, 151}, kUp{72, 72, 141, 152}, kPageUp{73, 73, 132, 153},
    kLeft{75, 75, 115, 155}, kRight{77, 77, 116, 157}, kEnd{79, 79, 117, 159}, kDown{80, 80, 145, 160},
    kPageDown{81, 81, 118, 161}, kInsert{82, 82, 146, 162}, kDelete{83, 83, 147, 163}, kBackTab{15, 15, 0, 0};

// F1 to F12: F1 to F10 in one run, F11 and F12 in a later one.
constexpr Codes Function(int n) {
  if (n <= 10)
    return Codes{std::uint8_t(58 + n), std::uint8_t(83 + n), std::uint8_t(93 + n), std::uint8_t(103 + n)};
  const int k = n - 11;
  return Codes{std::uint8_t(133 + k), std::uint8_t(135 + k), std::uint8_t(137 + k), std::uint8_t(139 + k)};
}

}  // namespace console::scan
