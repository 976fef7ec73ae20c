#include "console/size_notice.h"

#include <vector>

#include "console/code_page.h"
#include "console/word_wrap.h"

namespace console {
namespace {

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
    for (const std::string& line : WordWrapped(paragraph, size.columns, LongWord::kCut))
      lines.push_back(Decode(line));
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
