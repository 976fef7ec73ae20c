#include "app/name_warning.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "console/code_page.h"

namespace app {
namespace {

// The small letters and the Latin letters beyond ASCII (accented, Ñ, ß...): what a name in a
// Latin script holds besides the capitals. × and ÷ sit among them but are no letters.
bool UncountedLetter(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return true;
  if (cp == U'×' || cp == U'÷') return false;
  return (cp >= 0xC0 && cp <= 0x24F) || (cp >= 0x1E00 && cp <= 0x1EFF);
}

}  // namespace

std::string UncountedLettersWarning(std::string_view name) {
  std::vector<std::string_view> letters;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t start = at;
    const auto cp = cp437::DecodeUtf8(name, at);
    if (!cp) {
      ++at;
      continue;
    }
    const std::string_view letter = name.substr(start, at - start);
    if (UncountedLetter(*cp) && std::find(letters.begin(), letters.end(), letter) == letters.end())
      letters.push_back(letter);
  }
  if (letters.empty()) return "";
  std::string out = "vidorazo: aviso: en el nombre solo cuentan las mayúsculas de la A a la Z; no cuentan:";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    out += i == 0 ? " " : ", ";
    out += letters[i];
  }
  return out + "\n";
}

}  // namespace app
