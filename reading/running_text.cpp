#include "reading/running_text.h"

#include <algorithm>
#include <utility>

namespace reading {
namespace {

bool IsLetter(char c) { return c != ' ' && c != '-'; }

// `line` with the blanks at either end dropped and every run of blanks made one.
std::string Tidied(std::string_view line) {
  std::string out;
  for (char c : line)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out.push_back(c);
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string Unwrapped(std::string_view lines) {
  std::string out;
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    const std::string line = Tidied(lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
    if (line.empty()) continue;
    // Justified lines split a word at their end: "ener-", then "gías" on the next line.
    const std::size_t n = out.size();
    if (n >= 2 && out[n - 1] == '-' && IsLetter(out[n - 2]) && IsLetter(line.front())) {
      out.pop_back();
    } else if (n > 0) {
      out.push_back(' ');
    }
    out += line;
  }
  return out;
}

std::string Unwrapped(std::span<const cp437::Text> lines) {
  std::string joined;
  for (const cp437::Text& line : lines) {
    joined += line.utf8();
    joined += '\n';
  }
  return Unwrapped(joined);
}

}  // namespace reading
