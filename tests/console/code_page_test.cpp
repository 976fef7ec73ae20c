#include "console/code_page.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
