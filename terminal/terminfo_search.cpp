#include "terminal/terminfo_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace terminal {
namespace {

// The folder an empty item of TERMINFO_DIRS stands for, and the ones searched after the list.
constexpr const char* kDefaultDir = "/etc/terminfo";
constexpr std::array kSystemDirs = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

constexpr int kMagic = 0432;           // numbers of two bytes
constexpr int kExtendedMagic = 01036;  // numbers of four
constexpr std::size_t kHeaderSize = 12;

bool IsDir(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the regular file at `path` holds a compiled entry ncurses takes: its magic number, and
// as many bytes as its header says its parts take. ncurses passes over one that does not, as it
// passes over an empty file, and reads the next place.
bool HoldsEntry(const std::string& path, off_t size) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char header[kHeaderSize];
  const ssize_t got = read(fd, header, sizeof header);
  close(fd);
  if (got != static_cast<ssize_t>(sizeof header)) return false;
  const auto field = [&](std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(header[at] | (header[at + 1] << 8)));
  };
  const int magic = field(0);
  if (magic != kMagic && magic != kExtendedMagic) return false;
  const int names = field(2);
  const int booleans = field(4);
  const int numbers = field(6);
  const int strings = field(8);
  const int table = field(10);
  if (names < 0 || booleans < 0 || numbers < 0 || strings < 0 || table < 0) return false;
  const int number_size = magic == kExtendedMagic ? 4 : 2;
  const long long needed = static_cast<long long>(kHeaderSize) + names + booleans + ((names + booleans) % 2) +
                           static_cast<long long>(numbers) * number_size + strings * 2LL + table;
  return size >= needed;
}

// The places in ncurses' order: $TERMINFO, ~/.terminfo, each item of $TERMINFO_DIRS, then the
// system's folders. A place that is not a folder is left out, as ncurses leaves it out.
std::vector<std::string> Places() {
  std::vector<std::string> dirs;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo != nullptr && *terminfo != '\0')
    dirs.emplace_back(terminfo);
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view item = rest.substr(0, colon);
      dirs.emplace_back(item.empty() ? std::string_view(kDefaultDir) : item);
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
  }
  for (const char* system : kSystemDirs) dirs.emplace_back(system);
  std::erase_if(dirs, [](const std::string& dir) { return !IsDir(dir); });
  return dirs;
}

}  // namespace

// Each place is tried as ncurses tries it, by the name's first letter: a file it may not read
// is passed over, as is a folder, whose read fails; a regular file is read, and ends the search
// if it holds an entry. Anything else would be opened, and a FIFO's open waits for a writer.
std::string BlockingEntry(const char* term) {
  if (term == nullptr || *term == '\0' || std::strchr(term, '/') != nullptr) return {};
  for (const std::string& dir : Places()) {
    std::string path = dir;
    path += '/';
    path += term[0];
    path += '/';
    path += term;
    struct stat st {};
    if (access(path.c_str(), R_OK) != 0 || stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (!S_ISREG(st.st_mode)) return path;
    if (HoldsEntry(path, st.st_size)) return {};
  }
  return {};
}

}  // namespace terminal
