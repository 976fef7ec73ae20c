// What a window too small for the 80x25 screen shows instead of it.
#pragma once

#include <string>
#include <vector>

#include "console/renderer.h"

namespace console {

constexpr bool FitsScreen(WindowSize size) {
  return size.columns >= Screen::kColumns && size.rows >= Screen::kRows;
}

// The size of a window whose terminal reports 0 rows or columns (it does not know): LINES and
// COLUMNS, when they are numbers above 0, and else the 80x25 the screen needs, each of the two
// on its own. A reported size stands as it is.
WindowSize SizeOrAssumed(WindowSize reported, const char* lines, const char* columns);

// The notice text for a window of `size`, before it is fitted: paragraphs, each on new lines.
std::vector<std::string> NoticeText(WindowSize size);

// The notice's rows for a window of `size`, from the top: word-wrapped, as many as fit, the
// last cell of the window left out so that nothing scrolls. For a display that takes cells.
std::vector<std::u32string> NoticeRows(WindowSize size);

// Clears the window and writes NoticeRows into it.
std::string RenderNotice(WindowSize size, const Capabilities& caps);

}  // namespace console
