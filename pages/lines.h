// Blocks of fixed text lines written from the cursor, the way every screen lays them out.
#pragma once

#include <span>

#include "console/code_page.h"
#include "console/console.h"

namespace pages {

// Each line followed by a line end.
void WriteLines(console::Console& console, std::span<const cp437::Text> lines);

// Line ends between the lines only: the cursor stays at the end of the last one. The lines are
// one paragraph of the screen's words.
void WriteParagraph(console::Console& console, std::span<const cp437::Text> lines);

}  // namespace pages
