#include "terminal/terminfo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/failure.h"
#include "console/key_decoder.h"
#include "console/xterm.h"

namespace {

// TERM set for as long as it lives, then put back.
class TermSetTo {
 public:
  explicit TermSetTo(const char* name) {
    if (const char* now = std::getenv("TERM")) saved_ = now;
    setenv("TERM", name, 1);
  }
  ~TermSetTo() { saved_ ? setenv("TERM", saved_->c_str(), 1) : unsetenv("TERM"); }
  TermSetTo(const TermSetTo&) = delete;
  TermSetTo& operator=(const TermSetTo&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Loads the terminfo entry `name` for output to /dev/null; what Load throws goes on.
std::unique_ptr<terminal::Terminfo> Load(const char* name) {
  const TermSetTo term(name);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) throw std::runtime_error("no /dev/null");
  try {
    auto entry = terminal::Terminfo::Load(null);
    close(null);
    return entry;
  } catch (...) {
    close(null);
    throw;
  }
}

// Runs `read` on the terminfo entry `name`; nullopt, and a failure, when it cannot be loaded.
// The entries read here come with ncurses itself, so a missing one is a fault.
template <typename Read>
auto FromEntry(const char* name, Read read)
    -> std::optional<decltype(read(std::declval<terminal::Terminfo&>()))> {
  try {
    if (const auto entry = Load(name)) return read(*entry);
    ADD_FAILURE() << "no terminfo entry " << name;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the terminfo entry " << name << " was refused: " << e.what();
  }
  return std::nullopt;
}

// The names of the entries in the system's terminfo folders.
std::set<std::string> InstalledEntries() {
  std::set<std::string> names;
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir, error))
      if (file.is_regular_file()) names.insert(file.path().filename().string());
  }
  return names;
}

// Entries compiled by tic from `source` into a directory of their own, which TERMINFO names for
// as long as this lives.
class CompiledEntries {
 public:
  explicit CompiledEntries(const std::string& source) {
    char dir[] = "/tmp/vz-terminfo.XXXXXX";
    if (mkdtemp(dir) == nullptr) throw std::runtime_error("mkdtemp");
    dir_ = dir;
    const std::string file = dir_ + "/entries.src";
    std::ofstream(file) << source;
    const std::string command = "tic -x -o " + dir_ + " " + file + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("tic failed on:\n" + source);
    if (const char* now = std::getenv("TERMINFO")) saved_ = now;
    setenv("TERMINFO", dir_.c_str(), 1);
  }
  ~CompiledEntries() {
    saved_ ? setenv("TERMINFO", saved_->c_str(), 1) : unsetenv("TERMINFO");
    std::filesystem::remove_all(dir_);
  }
  CompiledEntries(const CompiledEntries&) = delete;
  CompiledEntries& operator=(const CompiledEntries&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::optional<std::string> saved_;
};

// The built-in description stands in for terminals that terminfo does not know, so it must say
// what the xterm entry says (sgr0 apart: the entry also resets the character set).
TEST(XtermCapabilities, MatchTheXterm256colorEntry) {
  const auto found =
      FromEntry("xterm-256color", [](const terminal::Terminfo& entry) { return entry.capabilities(); });
  ASSERT_TRUE(found);
  const console::Capabilities& entry = *found;

  const console::Capabilities xterm = console::XtermCapabilities();
  EXPECT_EQ(xterm.colors, 16);
  EXPECT_GE(entry.colors, xterm.colors);
  EXPECT_EQ(xterm.clear, entry.clear);
  EXPECT_EQ(xterm.bold, entry.bold);
  EXPECT_EQ(xterm.el, entry.el);
  EXPECT_EQ(xterm.bce, entry.bce);
  for (const auto& [row, column] : {std::pair{0, 0}, {24, 79}, {9, 10}, {14, 26}})
    EXPECT_EQ(xterm.cup(row, column), entry.cup(row, column)) << row << ", " << column;
  for (int n : {1, 9, 10, 80}) {
    EXPECT_EQ(xterm.cuf(n), entry.cuf(n)) << n;
    EXPECT_EQ(xterm.ech(n), entry.ech(n)) << n;
  }
  for (int c = 0; c < 16; ++c) EXPECT_EQ(xterm.setaf[c], entry.setaf[c]) << "setaf " << c;
  for (int c = 0; c < 8; ++c) EXPECT_EQ(xterm.setab[c], entry.setab[c]) << "setab " << c;
}

// Direct-colour entries take a 24-bit colour in setaf from 8 up; the bright colours must still
// be the palette's, as xterm-256color shows them. Compiled here, the five forms of setaf and
// setab among ncurses-term's *-direct entries, so that the case holds without that package; and
// every installed entry of more than 256 colours (ncurses-term's *-direct, where it is there).
TEST(Terminfo, DirectColourEntriesShowTheColoursOfXterm256color) {
  struct Form {
    const char *name, *setaf, *setab;
  };
  const Form forms[] = {
      {"vz-semicolons",
       R"(\E[%?%p1%{8}%<%t3%p1%d%e38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m)",
       R"(\E[%?%p1%{8}%<%t4%p1%d%e48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m)"},
      {"vz-colons", R"(\E[%?%p1%{8}%<%t3%p1%d%e38:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m)",
       R"(\E[%?%p1%{8}%<%t4%p1%d%e48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m)"},
      {"vz-colons2", R"(\E[%?%p1%{8}%<%t3%p1%d%e38:2:%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m)",
       R"(\E[%?%p1%{8}%<%t4%p1%d%e48:2:%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m)"},
      {"vz-direct16",
       R"(\E[%?%p1%{8}%<%t3%p1%d%e%?%p1%{16}%<%t%p1%'R'%+%d%e38:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;%;m)",
       R"(\E[%?%p1%{8}%<%t4%p1%d%e%?%p1%{16}%<%t%p1%{92}%+%d%e48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;%;m)"},
      {"vz-direct256",
       R"(\E[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e%?%p1%{256}%<%t38;5;%p1%d%e38:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;%;m)",
       R"(\E[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e%?%p1%{256}%<%t48;5;%p1%d%e48:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;%;m)"},
  };
  std::string source;
  for (const Form& f : forms)
    source += std::string(f.name) + "|test, colors#0x1000000, RGB, setaf=" + f.setaf + ", setab=" + f.setab +
              ", use=xterm-256color,\n";
  const CompiledEntries compiled(source);
  const auto colours = [](const terminal::Terminfo& entry) { return entry.capabilities(); };
  const auto xterm = FromEntry("xterm-256color", colours);
  ASSERT_TRUE(xterm);
  std::set<std::string> names = InstalledEntries();
  for (const Form& f : forms) names.insert(f.name);
  for (const std::string& name : names) {
    std::optional<console::Capabilities> direct;
    try {
      if (const auto entry = Load(name.c_str())) direct = entry->capabilities();
    } catch (const console::ConsoleFailure&) {
      // building blocks such as xterm+direct, which cannot place the cursor
    }
    if (!direct || direct->colors <= 256) {
      EXPECT_NE(name.substr(0, 3), "vz-") << name << " was not loaded as a direct-colour entry";
      continue;
    }
    for (int c = 0; c < 16; ++c)
      EXPECT_EQ(testing::PrintToString(direct->setaf[c]), testing::PrintToString(xterm->setaf[c]))
          << name << " setaf " << c;
    for (int c = 0; c < 8; ++c) EXPECT_EQ(direct->setab[c], xterm->setab[c]) << name << " setab " << c;
  }
}

TEST(Terminfo, PaddingIsNeverSent) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"$<2.5*/>\x1b[m$<2>\x0f", "\x1b[m\x0f"},
      {"$<3*>a$<1/>b", "ab"},
      {"$<>a$<x>b$<5c", "$<>a$<x>b$<5c"},  // not padding: kept as they are
      {"a$", "a$"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(terminal::WithoutPadding(c.in), c.out) << testing::PrintToString(std::string(c.in));

  const auto found = FromEntry("vt100", [](const terminal::Terminfo& entry) {
    const console::Capabilities caps = entry.capabilities();
    return caps.clear + caps.sgr0 + caps.bold + caps.el + caps.cup(21, 5) + entry.ResetString();
  });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->find("$<"), std::string::npos) << testing::PrintToString(*found);
}

// The entry's key strings carry the PC scan codes of their keys, with each modifier.
TEST(Terminfo, KeyStringsOfXtermCarryTheirScanCodes) {
  const auto found =
      FromEntry("xterm-256color", [](const terminal::Terminfo& entry) { return entry.KeyStrings(); });
  ASSERT_TRUE(found);
  const auto scan_of = [&](std::string_view bytes) -> int {
    for (const auto& [s, key] : *found)
      if (s == bytes) return key.scan;
    return -1;
  };
  struct Case {
    const char* bytes;
    int scan;
  };
  const Case cases[] = {
      {"\x1bOA", 72},     {"\x1b[1;5A", 141},  {"\x1b[1;3A", 152}, {"\x1b[3~", 83},   {"\x1b[5;5~", 132},
      {"\x1bOP", 59},     {"\x1b[21~", 68},    {"\x1b[24~", 134},  {"\x1b[1;2P", 84}, {"\x1b[1;5P", 94},
      {"\x1b[1;3P", 104}, {"\x1b[24;3~", 140}, {"\x1b[Z", 15},     {"\x1b[1;6P", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scan_of(c.bytes), c.scan) << testing::PrintToString(std::string(c.bytes));
}

// Handed the numbers the program fills in, a string that pops a parameter as text would read
// them as addresses: such an entry is refused, naming TERM and the string.
TEST(Terminfo, EntriesTakingTextWhereNumbersGoAreRefused) {
  struct Case {
    const char *name, *strings, *refused;  // refused: the string named, or null when loaded
  };
  const Case cases[] = {
      {"vz-cup", "cup=\\E[%p1%s;%p2%dH", "cup"},
      {"vz-cuf", "cuf=\\E[%p1%sC", "cuf"},
      {"vz-ech", "ech=\\E[%p1%sX", "ech"},
      {"vz-ich", "ich=\\E[%p1%s@, ich1@", "ich"},
      {"vz-setaf", "setaf=\\E[3%p1%sm", "setaf"},
      {"vz-setab", "setab=\\E[4%p1%:-3sm", "setab"},
      {"vz-length", "cup=\\E[%p1%l%d;%p2%dH", "cup"},
      {"vz-constant", "setaf=\\E[%{3}%sm", "setaf"},
      {"vz-percent", "cup=\\E[%%s%i%p1%d;%p2%dH", nullptr},  // %% is a percent sign, then s
  };
  std::string source;
  for (const Case& c : cases)
    source += std::string(c.name) + "|test," + c.strings + ", use=xterm-256color,\n";
  const CompiledEntries compiled(source);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strings);
    try {
      const auto entry = Load(c.name);
      EXPECT_EQ(c.refused, nullptr) << "loaded";
      EXPECT_NE(entry, nullptr);
    } catch (const console::ConsoleFailure& failure) {
      ASSERT_NE(c.refused, nullptr) << failure.what();
      EXPECT_EQ(failure.code(), console::ConsoleFailure::kWriteFailed);
      EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("TERM=") + c.name + " ", failure.what());
      EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("(") + c.refused + " ", failure.what());
    }
  }
}

// Without clear the cursor goes home and the screen is erased from there, or row by row; an
// entry that cannot erase homes the cursor and has every cell written.
TEST(Terminfo, ClearIsMadeWhereTheEntryHasNone) {
  const CompiledEntries compiled(
      "vz-no-clear|test, clear@, use=xterm-256color,\n"
      "vz-no-ed|test, clear@, ed@, use=xterm-256color,\n"
      "vz-no-erase|test, clear@, ed@, el@, home@, use=xterm-256color,\n");
  const auto read = [](const terminal::Terminfo& entry) { return entry.capabilities(); };

  const auto no_clear = FromEntry("vz-no-clear", read);
  ASSERT_TRUE(no_clear);
  EXPECT_EQ(no_clear->clear, "\x1b[H\x1b[J");
  EXPECT_TRUE(no_clear->bce);

  const auto no_ed = FromEntry("vz-no-ed", read);
  ASSERT_TRUE(no_ed);
  std::string rows;
  for (int row = 25; row > 1; --row) rows += "\x1b[" + std::to_string(row) + ";1H\x1b[K";
  EXPECT_EQ(no_ed->clear, rows + "\x1b[H\x1b[K");
  EXPECT_TRUE(no_ed->bce);

  const auto no_erase = FromEntry("vz-no-erase", read);
  ASSERT_TRUE(no_erase);
  EXPECT_EQ(no_erase->clear, "\x1b[1;1H");
  EXPECT_FALSE(no_erase->bce);
}

// Keypad transmit mode: the entry's own strings, none where it has no such mode.
TEST(Terminfo, KeypadStringsAreTheEntrys) {
  const CompiledEntries compiled("vz-no-keypad|test, smkx@, rmkx@, use=xterm-256color,\n");
  const auto keypad = [](const terminal::Terminfo& entry) { return entry.KeypadStrings(); };
  const auto xterm = FromEntry("xterm-256color", keypad);
  ASSERT_TRUE(xterm);
  EXPECT_EQ(xterm->on, "\x1b[?1h\x1b=");
  EXPECT_EQ(xterm->off, "\x1b[?1l\x1b>");
  const auto none = FromEntry("vz-no-keypad", keypad);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->on, "");
  EXPECT_EQ(none->off, "");
}

// ncurses passes over a folder where an entry's file would be and reads the next place, so the
// program must too; TERM=. and TERM=.. name folders, never an entry.
TEST(Terminfo, FoldersWhereEntriesWouldBeArePassedOver) {
  const CompiledEntries compiled("vz-plain|test, use=xterm-256color,\n");
  std::filesystem::create_directories(compiled.dir() + "/x/xterm-256color");
  std::filesystem::create_directories(compiled.dir() + "/78/xterm-256color");
  const auto colors =
      FromEntry("xterm-256color", [](const terminal::Terminfo& e) { return e.capabilities().colors; });
  EXPECT_EQ(colors, std::optional<int>(256)) << "the system's entry behind the folders";
  for (const char* name : {".", ".."}) {
    try {
      EXPECT_EQ(Load(name), nullptr) << "TERM=" << name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "TERM=" << name << " was refused: " << e.what();
    }
  }
}

// What would block the open (a FIFO) is refused, naming where it is, and the refusal suggests a
// TERM other than the one that failed.
TEST(Terminfo, FifosWhereEntriesWouldBeAreRefused) {
  const CompiledEntries compiled("vz-plain|test, use=xterm-256color,\n");
  std::filesystem::create_directories(compiled.dir() + "/x");
  for (const char* name : {"xterm-256color", "xterm"}) {
    SCOPED_TRACE(name);
    const std::string fifo = compiled.dir() + "/x/" + name;
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    try {
      Load(name);
      ADD_FAILURE() << "a FIFO was taken for an entry";
    } catch (const console::ConsoleFailure& failure) {
      const std::string what = failure.what();
      const std::string set = std::string("TERM=") + name;
      EXPECT_EQ(failure.code(), console::ConsoleFailure::kWriteFailed);
      EXPECT_PRED_FORMAT2(testing::IsSubstring, "no es un archivo (" + fifo + ")", what);
      EXPECT_PRED_FORMAT2(testing::IsSubstring, set + " ", what);
      EXPECT_EQ(what.find(set + ")"), std::string::npos) << "suggests the TERM that is set";
    }
  }
}

// Every entry on this machine whose smkx puts the keypad in application mode: there the keypad
// types its digits and signs, whatever keys the entry lists its codes as (the VT100 family's
// kf5 to kf10 are keypad 4 to 8 and the comma).
TEST(Terminfo, ApplicationKeypadTypesItsCharactersOnEveryEntry) {
  const std::string typed = "0123456789,-.\r";
  std::string sent;
  for (const char final : std::string("pqrstuvwxylmnM")) sent += std::string("\x1bO") + final;
  std::set<std::string> checked;
  for (const std::string& name : InstalledEntries()) {
    std::unique_ptr<terminal::Terminfo> entry;
    try {
      entry = Load(name.c_str());
    } catch (const console::ConsoleFailure&) {
      continue;  // entries that cannot show the screen are refused before any key is read
    }
    if (!entry || entry->KeypadStrings().on.find("\x1b=") == std::string::npos) continue;
    checked.insert(name);
    console::KeyDecoder decoder(entry->KeyStrings());
    std::vector<console::Key> keys;
    decoder.Feed(sent, keys);
    std::string chars;
    for (const console::Key& key : keys) chars += key.ch ? static_cast<char>(key.ch) : '?';
    EXPECT_EQ(chars, typed) << name;
  }
  for (const char* name : {"vt100", "vt102", "xterm-256color"})  // ncurses-base's
    EXPECT_EQ(checked.count(name), 1U) << name << " was not checked";
}

// Where smkx leaves the keypad as it is (or there is no smkx), ESC O and a keypad letter is
// whatever key the entry lists it as: 386at's kf9 is ESC O X, which is never the keypad's =.
TEST(Terminfo, KeypadCodesAreTheEntrysKeysWithoutApplicationKeypad) {
  const CompiledEntries compiled(
      "vz-at386|test, smkx@, rmkx@, kf1=\\EOP, kf9=\\EOX, kf10=\\EOY, kcuu1=\\EOA, use=xterm-256color,\n"
      "vz-cursor-keys|test, smkx=\\E[?1h, rmkx=\\E[?1l, kf9=\\EOX, kf5=\\EOt, use=xterm-256color,\n");
  struct Case {
    const char *entry, *sent;
    console::Key key;
  };
  const Case cases[] = {
      {"vz-at386", "\x1bOX", console::Key::Scan(67)},
      {"vz-at386", "\x1bOY", console::Key::Scan(68)},
      {"vz-at386", "\x1bOP", console::Key::Scan(59)},
      {"vz-at386", "\x1bOA", console::Key::Scan(72)},
      {"vz-cursor-keys", "\x1bOX", console::Key::Scan(67)},
      {"vz-cursor-keys", "\x1bOt", console::Key::Scan(63)},
  };
  for (const Case& c : cases) {
    const auto keys = FromEntry(c.entry, [&](const terminal::Terminfo& entry) {
      console::KeyDecoder decoder(entry.KeyStrings());
      std::vector<console::Key> decoded;
      decoder.Feed(c.sent, decoded);
      return decoded;
    });
    ASSERT_TRUE(keys);
    EXPECT_EQ(testing::PrintToString(*keys), testing::PrintToString(std::vector<console::Key>{c.key}))
        << c.entry << " " << testing::PrintToString(std::string(c.sent));
  }
}

}  // namespace
