#include "terminal/terminfo_search.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "terminal/terminfo.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTerm = "xterm-256color";

// The system's compiled entry for kTerm, as ncurses would find it.
std::string SystemEntry() {
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::string path = std::string(dir) + "/x/" + kTerm;
    if (fs::is_regular_file(path)) return path;
  }
  throw std::runtime_error("no system entry for xterm-256color");
}

// The variables ncurses' search reads, set for as long as this lives, then put back: HOME a
// fresh folder, TERMINFO and TERMINFO_DIRS unset until a case sets them.
class SearchPlaces {
 public:
  SearchPlaces() {
    char dir[] = "/tmp/vz-search.XXXXXX";
    if (mkdtemp(dir) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = dir;
    for (const char* name : {"HOME", "TERMINFO", "TERMINFO_DIRS", "TERM"}) {
      const char* now = std::getenv(name);
      saved_.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
    }
    fs::create_directories(root_ + "/home");
    setenv("HOME", (root_ + "/home").c_str(), 1);
    unsetenv("TERMINFO");
    unsetenv("TERMINFO_DIRS");
    setenv("TERM", kTerm, 1);
  }
  ~SearchPlaces() {
    for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    fs::remove_all(root_);
  }
  SearchPlaces(const SearchPlaces&) = delete;
  SearchPlaces& operator=(const SearchPlaces&) = delete;

  enum class Kind { kEntry, kEmpty, kCut, kFifo, kFolder };

  // Lays out `kind` at `relative` under the root, its folders made; returns its path. A cut entry
  // keeps its header but not all the header says follows.
  std::string Make(const std::string& relative, Kind kind) const {
    std::string path = Path(relative);
    fs::create_directories(fs::path(path).parent_path());
    switch (kind) {
      case Kind::kEntry: fs::copy_file(SystemEntry(), path); break;
      case Kind::kEmpty: std::ofstream(path).close(); break;
      case Kind::kCut: {
        std::ifstream in(SystemEntry(), std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::ofstream(path, std::ios::binary) << whole.substr(0, 100);
        break;
      }
      case Kind::kFifo:
        if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
        break;
      case Kind::kFolder: fs::create_directories(path); break;
    }
    return path;
  }
  // An absolute path as it is, any other under the root ("" the root itself).
  std::string Path(const std::string& relative) const {
    if (relative.starts_with('/')) return relative;
    return relative.empty() ? root_ : root_ + "/" + relative;
  }

 private:
  std::string root_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

using Kind = SearchPlaces::Kind;
constexpr const char* kHomeEntry = "home/.terminfo/x/xterm-256color";

// Each layout of the places, and what ncurses would open first that blocks (checked with strace
// on tput): nothing when it reads an entry before that, or when what blocks is where it never
// looks.
TEST(TerminfoSearch, JudgesOnlyWhatNcursesWouldOpenInItsOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Kind>> laid_out;
    std::optional<std::string> terminfo;  // under the root unless absolute; unset when none
    std::vector<std::string> dirs;        // TERMINFO_DIRS' items, each under the root; unset when none
    std::string refused;                  // under the root; nothing when empty
  };
  const std::vector<Case> cases = {
      {"TERMINFO is /dev/null", {}, "/dev/null", {}, ""},
      {"TERMINFO is a FIFO", {{"fifo", Kind::kFifo}}, "fifo", {}, ""},
      {"TERMINFO is a file", {{"file", Kind::kEntry}}, "file", {}, ""},
      {"an entry in TERMINFO, then a FIFO in ~/.terminfo",
       {{"x/xterm-256color", Kind::kEntry}, {kHomeEntry, Kind::kFifo}},
       "",
       {},
       ""},
      {"an entry in ~/.terminfo, then a FIFO in TERMINFO_DIRS",
       {{kHomeEntry, Kind::kEntry}, {"dirs/x/xterm-256color", Kind::kFifo}},
       std::nullopt,
       {"dirs"},
       ""},
      {"a FIFO under the name's hexadecimal code, a folder ncurses does not search here",
       {{"78/xterm-256color", Kind::kFifo}},
       "",
       {},
       ""},
      {"a FIFO in ~/.terminfo", {{kHomeEntry, Kind::kFifo}}, std::nullopt, {}, kHomeEntry},
      {"a FIFO in TERMINFO", {{"x/xterm-256color", Kind::kFifo}}, "", {}, "x/xterm-256color"},
      {"an empty file in TERMINFO, then a FIFO in ~/.terminfo",
       {{"x/xterm-256color", Kind::kEmpty}, {kHomeEntry, Kind::kFifo}},
       "",
       {},
       kHomeEntry},
      {"a cut entry in TERMINFO, then a FIFO in ~/.terminfo",
       {{"x/xterm-256color", Kind::kCut}, {kHomeEntry, Kind::kFifo}},
       "",
       {},
       kHomeEntry},
      {"a folder in TERMINFO, then a FIFO in TERMINFO_DIRS after an empty item",
       {{"x/xterm-256color", Kind::kFolder}, {"dirs/x/xterm-256color", Kind::kFifo}},
       "",
       {"", "dirs"},
       "dirs/x/xterm-256color"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SearchPlaces places;
    for (const auto& [relative, kind] : c.laid_out) places.Make(relative, kind);
    if (c.terminfo) setenv("TERMINFO", places.Path(*c.terminfo).c_str(), 1);
    if (!c.dirs.empty()) {
      std::string list;
      for (std::size_t i = 0; i < c.dirs.size(); ++i) {
        if (i > 0) list += ':';
        if (!c.dirs[i].empty()) list += places.Path(c.dirs[i]);
      }
      setenv("TERMINFO_DIRS", list.c_str(), 1);
    }
    EXPECT_EQ(terminal::BlockingEntry(kTerm), c.refused.empty() ? "" : places.Path(c.refused));
  }
}

// What ncurses reads past is no reason to refuse: the entry loads, from where ncurses finds it.
TEST(TerminfoSearch, EntriesFoundPastNonFoldersAndUnreadFifosLoad) {
  const auto loads = [] {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    try {
      EXPECT_NE(terminal::Terminfo::Load(null), nullptr);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "refused: " << e.what();
    }
    close(null);
  };
  {
    SCOPED_TRACE("TERMINFO=/dev/null");
    const SearchPlaces places;
    setenv("TERMINFO", "/dev/null", 1);
    loads();
  }
  {
    SCOPED_TRACE("the entry in TERMINFO, a FIFO in ~/.terminfo");
    const SearchPlaces places;
    setenv("TERMINFO", places.Path("").c_str(), 1);
    places.Make("x/xterm-256color", Kind::kEntry);
    places.Make(kHomeEntry, Kind::kFifo);
    loads();
  }
}

}  // namespace
