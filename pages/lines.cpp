/*
 * Writes runs of fixed lines from the cursor, with or without ending the last one.
 */
#include "pages/lines.h"

namespace pages {

void WriteLines(console::Console& console, std::span<const cp437::Text> lines) {
  for (const cp437::Text& line : lines) {
    console.WriteText(line);
    console.EndLine();
  }
}

void WriteParagraph(console::Console& console, std::span<const cp437::Text> lines) {
  const console::Said said(console);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Ending the previous line here means an empty span writes nothing.
    if (i > 0) console.EndLine();
    console.WriteText(lines[i]);
  }
}

}  // namespace pages
