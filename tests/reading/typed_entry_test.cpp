#include "reading/typed_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Stored(const auto& field, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += static_cast<char>(field[i]);
  return s;
}

// Shown with its bytes escaped, for the failure messages.
std::string Shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02x", c);
      out += hex.data();
    }
  }
  return out;
}

TEST(EnterAsTyped, TheNameAsTheLineEditorAndTheFieldKeepIt) {
  struct Case {
    std::string_view name;  // the argument, UTF-8 or not
    std::string stored;     // Name 1 to NameLength, code page 437
  };
  const Case cases[] = {
      {"JUAN PEREZ", "JUAN PEREZ"},
      {"  josé Núñez ", "  jos\202 N\243\244ez "},
      {"ÑANDU ü É ¿", "\245ANDU \201 \220 \250"},
      // Controls would edit or end a typed line; in an argument they are dropped, as in a paste.
      {"JU\tAN\r\nPE\x1b[AREZ\x7f\b", "JUANPE[AREZ"},
      // No cell in code page 437 (Á, €, an emoji), or no character at all: nothing is typed.
      {"ÁNGEL €uro \xf0\x9f\x98\x80!", "NGEL uro !"},
      {"A\377B\303", "AB"},
      {"\303\261\303", "\244"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const auto person = reading::EnterAsTyped(c.name, "25/12/1960");
    EXPECT_EQ(Stored(person.Name, 1, person.NameLength), c.stored) << Shown(c.name);
    EXPECT_EQ(Stored(person.Name, person.NameLength + 1, 50), std::string(50 - person.NameLength, ' '))
        << Shown(c.name);
    EXPECT_EQ(Stored(person.BirthDate, 1, 15), "\r\n25/12/1960   ") << Shown(c.name);
  }
}

TEST(EnterAsTyped, ALongNameKeepsItsFirstFiftyAndTheDateIsStillRead) {
  std::string name;
  for (int i = 0; i < 140; ++i) name += static_cast<char>('A' + i % 26);
  const auto person = reading::EnterAsTyped(name, "25/12/1960");
  EXPECT_EQ(person.NameLength, 50);
  EXPECT_EQ(Stored(person.Name, 1, 50), name.substr(0, 50));
  EXPECT_EQ(Stored(person.BirthDate, 1, 15), "\r\n25/12/1960   ");
}

TEST(EnterAsTyped, TheDateAtThePositionsTheRunStoresItIn) {
  struct Case {
    std::string_view date;
    std::string birth_date;  // positions 1 to 15
  };
  const Case cases[] = {
      {"25/12/1960", "\r\n25/12/1960   "},
      {"1/1/1960", "\r\n1/1/1960\r\n   "},
      {"01/1/1960", "\r\n01/1/1960\r   "},
      // Shorter than eight: the entry reads a further line, which is empty.
      {"1/1/60", "\r\n1/1/60\r\n\r\n   "},
      {"1/1", "\r\n1/1\r\n\r\n\r\n\r   "},
      {"", "\r\n\r\n\r\n\r\n\r\n\r\n   "},
      {"25/12/1960 en Soria", "\r\n25/12/1960   "},
      {"25/12\n/1960", "\r\n25/12/1960   "},
      {"25·12·1960", "\r\n25\37212\3721960   "},
  };
  for (const Case& c : cases) {
    const auto person = reading::EnterAsTyped("JUAN PEREZ", c.date);
    EXPECT_EQ(Stored(person.BirthDate, 1, 15), c.birth_date) << Shown(c.date);
    EXPECT_EQ(person.NameLength, 10) << Shown(c.date);
  }
}

}  // namespace
