/*
 * Ends each line with a line feed before console::Unwrapped joins them, so words of neighbouring
 * lines do not run together.
 */
#include "reading/running_text.h"

namespace reading {

std::string Unwrapped(std::span<const cp437::Text> lines) {
  std::string joined;
  for (const cp437::Text& line : lines) {
    joined += line.utf8();
    joined += '\n';
  }
  return console::Unwrapped(joined);
}

}  // namespace reading
