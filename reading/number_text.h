// The text of a number as the reading gives it.
#pragma once

#include <optional>
#include <string>

namespace reading {

// The text of `n` as one paragraph; nullopt for a number without a text.
std::optional<std::string> NumberParagraph(int n);

}  // namespace reading
