#include "terminal/terminfo_search.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
    const std::string path = std::string(dir) + "/x/" + kTerm;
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
      saved_.push_back({name, now ? std::optional<std::string>(now) : std::nullopt});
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

  // `relative` under the root, its folders made.
  std::string At(const std::string& relative) const {
    const std::string path = root_ + "/" + relative;
    fs::create_directories(fs::path(path).parent_path());
    return path;
  }
  std::string Fifo(const std::string& relative) const {
    const std::string path = At(relative);
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
    return path;
  }
  std::string Entry(const std::string& relative) const {
    const std::string path = At(relative);
    fs::copy_file(SystemEntry(), path);
    return path;
  }
  // The entry's first `bytes` bytes: its header, and less than the header says follows.
  std::string Cut(const std::string& relative, std::size_t bytes) const {
    std::ifstream in(SystemEntry(), std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string path = At(relative);
    std::ofstream(path, std::ios::binary) << whole.substr(0, bytes);
    return path;
  }
  std::string Folder(const std::string& relative) const {
    const std::string path = At(relative);
    fs::create_directories(path);
    return path;
  }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Each layout of the places, and what ncurses would open first that blocks (checked with strace
// on tput): empty when it reads an entry before any, or when what blocks is where it never looks.
TEST(TerminfoSearch, JudgesOnlyWhatNcursesWouldOpenInItsOrder) {
  struct Case {
    const char* what;
    // Lays out the places; returns the path that must be refused, or empty.
    std::function<std::string(const SearchPlaces&)> lay_out;
  };
  const std::vector<Case> cases = {
      {"TERMINFO is /dev/null", [](const SearchPlaces&) {
         setenv("TERMINFO", "/dev/null", 1);
         return std::string();
       }},
      {"TERMINFO is a FIFO", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.Fifo("fifo").c_str(), 1);
         return std::string();
       }},
      {"TERMINFO is a file", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.Entry("file").c_str(), 1);
         return std::string();
       }},
      {"an entry in TERMINFO, a FIFO in ~/.terminfo", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         p.Entry("x/xterm-256color");
         p.Fifo("home/.terminfo/x/xterm-256color");
         return std::string();
       }},
      {"an entry in ~/.terminfo, a FIFO in TERMINFO_DIRS", [](const SearchPlaces& p) {
         p.Entry("home/.terminfo/x/xterm-256color");
         p.Fifo("dirs/x/xterm-256color");
         setenv("TERMINFO_DIRS", (p.root() + "/dirs").c_str(), 1);
         return std::string();
       }},
      {"a FIFO by the name's hexadecimal code, a folder ncurses does not search here",
       [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         p.Fifo("78/xterm-256color");
         return std::string();
       }},
      {"a FIFO in ~/.terminfo", [](const SearchPlaces& p) { return p.Fifo("home/.terminfo/x/xterm-256color"); }},
      {"a FIFO in TERMINFO", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         return p.Fifo("x/xterm-256color");
       }},
      {"an empty file in TERMINFO, then a FIFO in ~/.terminfo", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         p.Cut("x/xterm-256color", 0);
         return p.Fifo("home/.terminfo/x/xterm-256color");
       }},
      {"a cut entry in TERMINFO, then a FIFO in ~/.terminfo", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         p.Cut("x/xterm-256color", 100);
         return p.Fifo("home/.terminfo/x/xterm-256color");
       }},
      {"a folder in TERMINFO, then a FIFO in TERMINFO_DIRS after an empty item", [](const SearchPlaces& p) {
         setenv("TERMINFO", p.root().c_str(), 1);
         p.Folder("x/xterm-256color");
         setenv("TERMINFO_DIRS", (":" + p.root() + "/dirs").c_str(), 1);
         return p.Fifo("dirs/x/xterm-256color");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SearchPlaces places;
    const std::string refused = c.lay_out(places);
    EXPECT_EQ(terminal::BlockingEntry(kTerm), refused);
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
    setenv("TERMINFO", places.root().c_str(), 1);
    places.Entry("x/xterm-256color");
    places.Fifo("home/.terminfo/x/xterm-256color");
    loads();
  }
}

}  // namespace
