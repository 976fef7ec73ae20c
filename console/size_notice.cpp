/*
 * Turns a window size into the bytes of a notice that the window is too small. NoticeText words
 * it, NoticeRows wraps and trims it to the window, and RenderNotice positions and encodes the
 * rows. SizeOrAssumed stands apart and settles the size where the terminal reports none.
 */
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
  // A character without a code page byte is dropped.
  if (const auto b = cp437::ByteFor(cp)) cp437::AppendUtf8(*b, out);
}

// A count of rows or columns from the environment; 0 when it is not one.
int Count(const char* text) {
  int n = 0;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    // n is tested before it grows, so it stays below 100000 and cannot overflow; "12x" and "10000"
    // both give 0.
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

std::vector<std::u32string> NoticeRows(WindowSize size) {
  std::vector<std::u32string> rows;
  if (size.rows < 1 || size.columns < 1) return rows;
  for (const std::string& paragraph : NoticeText(size)) {
    for (const std::string& line : WordWrapped(paragraph, size.columns, LongWord::kCut))
      rows.push_back(Decode(line));
  }
  if (static_cast<int>(rows.size()) >= size.rows) {
    rows.resize(size.rows);
    // Keeps the bottom-right cell free: in a window 20 columns wide, a last row of 20 characters
    // is cut to 19.
    if (static_cast<int>(rows.back().size()) >= size.columns) rows.back().resize(size.columns - 1);
  }
  return rows;
}

std::string RenderNotice(WindowSize size, const Capabilities& caps) {
  std::string out = caps.sgr0 + caps.clear;
  const std::vector<std::u32string> rows = NoticeRows(size);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].empty()) continue;
    // Each row gets an absolute position, so it does not matter where the cursor ends after a
    // full-width row.
    out += caps.cup(static_cast<int>(row), 0);
    for (char32_t cp : rows[row]) AppendUtf8(cp, out);
  }
  return out;
}

}  // namespace console
