// The eleven interpretation texts of the key numbers and their one writer.
#pragma once

#include <span>

#include "console/code_page.h"
#include "console/console.h"

namespace pages {

// The lines of the text of `n`; empty for a number without a text.
std::span<const cp437::Text> NumberTextLines(int n);

// Writes the text of `n` at the cursor, with no line end after its last line.
void ShowNumberText(console::Console& console, int n);

}  // namespace pages
