// What the run tells the page with its frames, as one flat UTF-8 text that the page splits
// (web/page/screen_text.mjs, toldOf). Its fields are parted by US (0x1f), and each block of the
// words starts with RS (0x1e); neither is ever a glyph of the code page.
//   SCREEN US RUN US WAIT [US FIELD US COLUMN US ROW US PROMPT] then the words' blocks
//   SCREEN  a number that changes when the screen is cleared: a new screen
//   RUN     "one" or "couple"
//   WAIT    "key", "answer", "line" or "end"; a line's FIELD ("name", "date", "first", "second"),
//           where its echo starts (1-based) and its prompt's words
//   a block RS "h" heading, RS "p" paragraph, or RS "t" COLUMNS then US and a cell, row by row,
//           for each of a table's cells ("" for an empty one)
#pragma once

#include <string>

#include "console/wait.h"
#include "console/words.h"

namespace web {

std::string ToldText(const console::Words& words, const console::Wait& wait, console::RunKind run);

// The words' blocks alone, as they end ToldText.
std::string WordsText(const console::Words& words);

}  // namespace web
