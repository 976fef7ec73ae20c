// The warning for a name whose letters would read as zeros: only the capitals A to Z count,
// which a person typing at a shell may not expect.
#pragma once

#include <string>
#include <string_view>

namespace app {

// One line for standard error naming the letters of `name` (UTF-8, as given) that do not
// count: lower case, accented, Ñ; empty when there are none.
std::string UncountedLettersWarning(std::string_view name);

}  // namespace app
