// What the run tells the page with its frames, as one JSON object (web/page/program.mjs reads it):
//   screen  a number that changes when the screen is cleared: a new screen
//   run     "one" or "couple"
//   wait    {kind: "key" | "answer" | "line" | "end"}, and for a line its field ("name", "date",
//           "first", "second"), its prompt's words and where its echo starts, [column, row]
//   words   the screen's words in order: {h: heading}, {p: paragraph} or {t: rows of cells}
#pragma once

#include <string>

#include "console/wait.h"
#include "console/words.h"

namespace web {

std::string ToldJson(const console::Words& words, const console::Wait& wait, console::RunKind run);

// The words alone, as ToldJson's "words".
std::string WordsJson(const console::Words& words);

}  // namespace web
