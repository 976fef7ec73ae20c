/*
 * Fetches the page's lines for a number and joins them, an empty list giving nullopt.
 */
#include "reading/number_text.h"

#include "pages/number_texts.h"
#include "reading/running_text.h"

namespace reading {

std::optional<std::string> NumberParagraph(int n) {
  const auto lines = pages::NumberTextLines(n);
  if (lines.empty()) return std::nullopt;
  return Unwrapped(lines);
}

}  // namespace reading
