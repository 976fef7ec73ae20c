#include "pages/number_texts.h"

namespace pages {

// The texts are being written; until then no number has one.
std::span<const cp437::Text> NumberTextLines(int) { return {}; }

void ShowNumberText(console::Console& console, int n) {
  const auto lines = NumberTextLines(n);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    console.WriteText(lines[i]);
    if (i + 1 < lines.size()) console.EndLine();
  }
}

}  // namespace pages
