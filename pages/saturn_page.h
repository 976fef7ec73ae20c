// The Saturn square: a three-by-three grid of the values the name holds, and what it means.
#pragma once

#include <span>

#include "console/code_page.h"
#include "pages/run.h"

namespace pages {

inline constexpr cp437::Text kSaturnHeading = "CUADRADO DE MAGICO SATURNO";

// The paragraph below the grid, the same whatever the grid shows.
std::span<const cp437::Text> SaturnParagraph();

// The last report page; expects a cleared screen.
void ShowSaturnSquare(Run& run);

}  // namespace pages
