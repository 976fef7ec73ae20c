// Running text cut at blanks into lines of a given width, and lines made running text again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// What becomes of a word longer than a whole line.
enum class LongWord {
  kCut,      // cut at the width, the rest going on to the next line
  kOwnLine,  // kept whole, on a line of its own
};

// `paragraph`, UTF-8 text of code page cells, cut at blanks into lines of at most `width`
// columns (at least 1); runs of blanks go.
std::vector<std::string> WordWrapped(std::string_view paragraph, int width, LongWord long_word);

// `lines` (ended by '\n') as one paragraph: a word split with a hyphen at a line end is made
// whole, every other line end and every run of blanks becomes one blank, and the blanks at
// either end go.
std::string Unwrapped(std::string_view lines);

}  // namespace console
