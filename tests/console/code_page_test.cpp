#include "console/code_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The screens, the reading's line breaks and the golden screens' listings all measure text so.
TEST(Columns, OnePerCharacterAndNoneForATextThatCannotBeDrawn) {
  struct Case {
    std::string_view utf8;
    int columns;
  };
  const Case cases[] = {
      {"", 0},          {"JUAN PEREZ", 10}, {"ñáéíó úüÑÉ¿", 11},  // two bytes each
      {"╔═╗░▒▓█■", 8},                                            // three bytes each
      {"a€b", -1},                                                // no cell for it
      {"a\x01", -1},                                              // a control has no printable cell
      {"\xC3", -1},                                               // cut short
      {"\xC0\x80", -1},                                           // an overlong zero
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::Columns(c.utf8), c.columns) << c.utf8;
}

// A name given from outside (the page's typed first name) keeps only what a cell can show.
TEST(BytesOf, EachCharacterAsItsCellAndTheRestLeftOut) {
  struct Case {
    std::string_view utf8;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"", {}},
      {"JOSÉ Ñ", {'J', 'O', 'S', 0x90, ' ', 0xA5}},
      {"a€b", {'a', 'b'}},         // no cell for it
      {"a\001b", {'a', 'b'}},      // nor for a control
      {"a\303b\377", {'a', 'b'}},  // not UTF-8: a lead cut short, a byte that never leads
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::BytesOf(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
