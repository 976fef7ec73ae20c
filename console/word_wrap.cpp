#include "console/word_wrap.h"

#include <algorithm>
#include <utility>

#include "console/code_page.h"

namespace console {
namespace {

// The bytes of the first `columns` characters of `word`.
std::size_t BytesOf(std::string_view word, int columns) {
  std::size_t at = 0;
  for (int n = 0; n < columns && at < word.size(); ++n)
    if (!cp437::DecodeUtf8(word, at)) ++at;
  return at;
}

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

std::vector<std::string> WordWrapped(std::string_view paragraph, int width, LongWord long_word) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    const std::size_t blank = std::min(paragraph.find(' ', at), paragraph.size());
    std::string_view word = paragraph.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && cp437::Columns(line) + 1 + cp437::Columns(word) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    // The line is empty here whenever the word is longer than a line.
    while (long_word == LongWord::kCut && cp437::Columns(word) > width) {
      // Takes at least one character, so that a width of 0 still shortens the word and the loop
      // ends.
      const std::size_t cut = BytesOf(word, std::max(width, 1));
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    if (word.empty()) continue;
    if (!line.empty()) line += ' ';
    // The tail of a cut word can share its line: at width 5, "abcdefg hi" gives "abcde" and "fg
    // hi".
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace console

namespace console {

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

}  // namespace console
