// Writes every glyph the console can show, as UTF-8, to the file named by its argument: the
// characters the page's font is cut down to.
#include <cstdio>
#include <string>

#include "console/code_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyph_list FILE\n");
    return 2;
  }
  const std::string text = cp437::AllGlyphsUtf8();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
