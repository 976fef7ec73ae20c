// The double-line border of every report page, and rows of one repeated character.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "pages/run.h"

namespace pages {

// Columns 1 to 79 of rows 1 to 25, over whatever is there; the cursor ends at column 80 of
// row 25, so nothing wraps or scrolls.
void DrawPageFrame(console::Console& console);

// A full-width row of the frame at `row`: `left`, 77 ═ and `right`, over the sides there.
void DrawFrameEdge(console::Console& console, int row, std::uint8_t left, std::uint8_t right);

// `count` rows of 79 copies of `ch`, each ended by a line end; nothing for 0 or less.
void FillRows(console::Console& console, std::uint8_t ch, std::int16_t count);

// How every report page ends: the frame, then one unechoed key into LastKey.
void FrameAndWaitKey(Run& run);

}  // namespace pages
