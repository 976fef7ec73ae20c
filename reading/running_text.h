// Screen lines turned into running text for the reading, and running text cut into lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/code_page.h"
#include "console/word_wrap.h"

namespace reading {

// What a page writes, collected as UTF-8: a writer for the pages' sentences.
class TextWriter {
 public:
  void WriteText(const cp437::Text& text) { text_ += text.utf8(); }
  void WriteNumber(int value) { text_ += std::to_string(value); }
  void WriteChar(std::uint8_t ch) { cp437::AppendUtf8(ch, text_); }
  void EndLine() { text_ += '\n'; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Lines as one paragraph (console::Unwrapped): screen lines, or a text's lines of code page glyphs.
using console::Unwrapped;
std::string Unwrapped(std::span<const cp437::Text> lines);

// What `write` tells a TextWriter, as one paragraph.
template <typename Write>
std::string Said(Write&& write) {
  TextWriter out;
  write(out);
  return Unwrapped(out.text());
}

// `paragraph`, a text of code page glyphs, cut at blanks into lines of at most `width` columns;
// a longer word has its own line.
inline std::vector<std::string> Wrapped(std::string_view paragraph, std::size_t width) {
  return console::WordWrapped(paragraph, static_cast<int>(width), console::LongWord::kOwnLine);
}

}  // namespace reading
