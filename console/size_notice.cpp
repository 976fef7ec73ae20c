#include "console/size_notice.h"

#include <vector>

#include "console/code_page.h"

namespace console {
namespace {

// Splits ASCII-and-Latin text into lines of at most `width` characters, at blanks where it can.
std::vector<std::u32string> Wrap(const std::u32string& text, std::size_t width) {
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(U' ', at);
    if (end == std::u32string::npos) end = text.size();
    std::u32string word = text.substr(at, end - at);
    at = end + 1;
    while (!word.empty()) {
      const std::size_t used = line.empty() ? 0 : line.size() + 1;  // with the blank before the word
      const std::size_t room = used < width ? width - used : 0;
      if (word.size() <= room) {
        if (!line.empty()) line += U' ';
        line += word;
        word.clear();
      } else if (line.empty()) {
        line = word.substr(0, width);  // a word longer than the window is cut
        word.erase(0, width);
        lines.push_back(line);
        line.clear();
      } else {
        lines.push_back(line);
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) out += cp437::DecodeUtf8(utf8, at).value_or(U'?');
  return out;
}

void AppendUtf8(char32_t cp, std::string& out) {
  if (const auto b = cp437::ByteFor(cp)) cp437::AppendUtf8(*b, out);
}

// A count of rows or columns from the environment; 0 when it is not one.
int Count(const char* text) {
  int n = 0;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || n > 9999) return 0;
    n = n * 10 + (*c - '0');
  }
  return n <= 9999 ? n : 0;
}

}  // namespace

WindowSize SizeOrAssumed(WindowSize reported, const char* lines, const char* columns) {
  const auto pick = [](int reported, const char* listed, int assumed) {
    if (reported > 0) return reported;
    const int n = Count(listed);
    return n > 0 ? n : assumed;
  };
  return WindowSize{pick(reported.rows, lines, Screen::kRows),
                    pick(reported.columns, columns, Screen::kColumns)};
}

std::vector<std::string> NoticeText(WindowSize size) {
  return {"La ventana es demasiado pequeña: se necesitan al menos 80 columnas por 25 filas; ahora tiene " +
              std::to_string(size.columns) + " columnas por " + std::to_string(size.rows) + " filas.",
          "Pulse Ctrl-C para salir."};
}

std::string RenderNotice(WindowSize size, const Capabilities& caps) {
  std::string out = caps.sgr0 + caps.clear;
  if (size.rows < 1 || size.columns < 1) return out;
  std::vector<std::u32string> lines;
  for (const std::string& paragraph : NoticeText(size)) {
    const std::vector<std::u32string> wrapped =
        Wrap(Decode(paragraph), static_cast<std::size_t>(size.columns));
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
  }
  for (int row = 0; row < size.rows && row < static_cast<int>(lines.size()); ++row) {
    std::u32string line = lines[row];
    if (row == size.rows - 1 && static_cast<int>(line.size()) >= size.columns) line.resize(size.columns - 1);
    if (line.empty()) continue;
    out += caps.cup(row, 0);
    for (char32_t cp : line) AppendUtf8(cp, out);
  }
  return out;
}

}  // namespace console
