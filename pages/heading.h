// The three-line box that carries the heading of a report page.
#pragma once

#include "console/code_page.h"
#include "console/console.h"

namespace pages {

// Rows 2 to 4 from the top of a cleared screen: two blanks, then a double-line box around
// `heading` with two blanks each side. Each line is ended; the cursor ends at column 1 of row 5.
void WriteHeadingBox(console::Console& console, const cp437::Text& heading);

// The opening rows shared by the statement pages: row 1 empty, the box, rows 5 and 6 empty;
// the cursor ends at column 1 of row 7.
void ShowPageHeading(console::Console& console, const cp437::Text& heading);

}  // namespace pages
