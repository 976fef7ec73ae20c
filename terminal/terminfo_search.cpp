#include "terminal/terminfo_search.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace terminal {
namespace {

// Something that is neither a file nor a folder, such as a FIFO, whose open would block for ever.
bool Blocking(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

}  // namespace

// The places: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS and the system's folders, each by the
// name's first letter or its hexadecimal code.
std::string BlockingEntry(const char* term) {
  if (term == nullptr || *term == '\0' || std::strchr(term, '/') != nullptr) return {};
  std::vector<std::string> dirs;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo != nullptr && *terminfo != '\0') {
    if (Blocking(terminfo)) return terminfo;
    dirs.emplace_back(terminfo);
  }
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t colon = rest.find(':');
      if (colon != 0) dirs.emplace_back(rest.substr(0, colon));
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
  }
  for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"})
    dirs.emplace_back(system);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& dir : dirs) {
    for (const std::string& letter : {std::string(1, term[0]), std::string(hex)}) {
      std::string path = dir;
      path += '/';
      path += letter;
      path += '/';
      path += term;
      if (Blocking(path)) return path;
    }
  }
  return {};
}

}  // namespace terminal
