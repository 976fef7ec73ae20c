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

// Clears the window and writes the notice word-wrapped into it, as much as fits; the last cell
// of the window is never written, so nothing scrolls.
std::string RenderNotice(WindowSize size, const Capabilities& caps);

}  // namespace console
