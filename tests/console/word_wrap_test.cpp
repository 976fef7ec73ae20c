#include "console/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using console::LongWord;

// The two ways with a word longer than a line; shorter words wrap the same either way.
TEST(WordWrapped, ALongWordIsCutOrKeptWhole) {
  struct Case {
    std::string_view paragraph;
    int width;
    LongWord long_word;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a larguísima b", 4, LongWord::kCut, {"a", "larg", "uísi", "ma b"}},
      {"a larguísima b", 4, LongWord::kOwnLine, {"a", "larguísima", "b"}},
      {"ñañaña", 3, LongWord::kCut, {"ñañ", "aña"}},
      {"uno  dos tres ", 7, LongWord::kCut, {"uno dos", "tres"}},
      {"uno  dos tres ", 7, LongWord::kOwnLine, {"uno dos", "tres"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(console::WordWrapped(c.paragraph, c.width, c.long_word), c.lines)
        << c.paragraph << " in " << c.width << (c.long_word == LongWord::kCut ? " cut" : " whole");
}

}  // namespace
