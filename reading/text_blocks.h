// Plain text built as blocks of lines with an empty line between them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/code_page.h"
#include "reading/number_text.h"
#include "reading/running_text.h"

namespace reading {

inline constexpr std::size_t kTextWidth = 76;

class Blocks {
 public:
  // The lines as one block, each without its trailing blanks.
  void Lines(const std::vector<std::string>& lines) {
    if (!text_.empty()) text_ += '\n';
    for (const std::string& line : lines) {
      const std::size_t end = line.find_last_not_of(' ');
      text_ += line.substr(0, end == std::string::npos ? 0 : end + 1);
      text_ += '\n';
    }
  }
  void Paragraph(std::string_view paragraph) { Lines(Wrapped(paragraph, kTextWidth)); }
  void Heading(const cp437::Text& heading) { Lines({std::string(heading.utf8())}); }
  // A value's text, if it has one.
  void NumberText(int n) {
    if (const std::optional<std::string> text = NumberParagraph(n)) Paragraph(*text);
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace reading
