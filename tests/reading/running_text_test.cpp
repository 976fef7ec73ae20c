/*
 * Checks two opposite conversions of text: Unwrapped joins indented screen lines into one
 * paragraph, and Wrapped splits a paragraph into lines of a given width. Both are tested with
 * tables of input and expected result.
 */
#include "reading/running_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Unwrapped, ScreenLinesBecomeOneParagraph) {
  struct Case {
    std::string_view lines;
    std::string_view paragraph;
  };
  // Indents and runs of blanks shrink to one blank, and a line break becomes a blank, but "ener-"
  // and "gías" join without the hyphen.
  const Case cases[] = {
      {"    Brillo, éxito y ductilidad; tiende a derrochar sus ener-\n    gías en demasiadas cosas.\n",
       "Brillo, éxito y ductilidad; tiende a derrochar sus energías en demasiadas cosas."},
      {"  (me  doblo, pero  no\n    me rompo).", "(me doblo, pero no me rompo)."},
      {"  La aparición del numero 4,\n  ni habrá fracasos en la vida. ",
       "La aparición del numero 4, ni habrá fracasos en la vida."},
      // Only a hyphen between two letters splits a word.
      {"uno -\ndos", "uno - dos"},
      {"uno-\n -dos", "uno- -dos"},
      {"al final-", "al final-"},
      {"  El número 3 aparece 1 veces", "El número 3 aparece 1 veces"},
      {"\n  \n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(reading::Unwrapped(c.lines), c.paragraph) << c.lines;
}

TEST(Wrapped, LinesOfAtMostTheWidthInColumns) {
  struct Case {
    std::string_view paragraph;
    std::size_t width;
    std::vector<std::string> lines;
  };
  // A line may fill the width exactly: "uno dos" fits in 7. A word longer than the width stays
  // whole on its own line.
  const Case cases[] = {
      {"uno dos tres", 7, {"uno dos", "tres"}},
      {"uno dos tres", 8, {"uno dos", "tres"}},
      {"uno dos tres", 12, {"uno dos tres"}},
      // Columns, not bytes: each of these letters is two bytes.
      {"ñáéíó úüÑÉ¿", 11, {"ñáéíó úüÑÉ¿"}},
      {"ñáéíó úüÑÉ¿", 10, {"ñáéíó", "úüÑÉ¿"}},
      {"a larguísima b", 5, {"a", "larguísima", "b"}},
      {"", 10, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(reading::Wrapped(c.paragraph, c.width), c.lines) << c.paragraph;
}

}  // namespace
