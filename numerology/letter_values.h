// The letter table: the capital letters A to Z carry the values 1 to 9; no other byte does.
#pragma once

#include <array>
#include <cstdint>

namespace numerology {

// Value of each byte; 0 for the bytes that carry none.
inline constexpr std::array<std::uint8_t, 256> kLetterValue = [] {
  std::array<std::uint8_t, 256> table{};
  for (int letter = 'A'; letter <= 'Z'; ++letter)
    table[letter] = static_cast<std::uint8_t>((letter - 'A') % 9 + 1);
  return table;
}();

constexpr bool IsVowel(std::uint8_t ch) {
  return ch == 'A' || ch == 'E' || ch == 'I' || ch == 'O' || ch == 'U';
}

}  // namespace numerology
