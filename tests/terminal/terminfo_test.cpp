#include "terminal/terminfo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/failure.h"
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

// Runs `read` on the terminfo entry `name`; nullopt when the database has no such entry.
template <typename Read>
auto FromEntry(const char* name, Read read)
    -> std::optional<decltype(read(std::declval<terminal::Terminfo&>()))> {
  const TermSetTo term(name);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return std::nullopt;
  std::optional<decltype(read(std::declval<terminal::Terminfo&>()))> result;
  try {
    if (const auto entry = terminal::Terminfo::Load(null)) result = read(*entry);
  } catch (const console::ConsoleFailure&) {
  }
  close(null);
  return result;
}

// The built-in description stands in for terminals that terminfo does not know, so it must say
// what the xterm entry says (sgr0 apart: the entry also resets the character set).
TEST(XtermCapabilities, MatchTheXterm256colorEntry) {
  const auto found =
      FromEntry("xterm-256color", [](const terminal::Terminfo& entry) { return entry.capabilities(); });
  if (!found) GTEST_SKIP() << "no xterm-256color entry in the terminfo database";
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
  if (!found) GTEST_SKIP() << "no vt100 entry in the terminfo database";
  EXPECT_EQ(found->find("$<"), std::string::npos) << testing::PrintToString(*found);
}

// The entry's key strings carry the PC scan codes of their keys, with each modifier.
TEST(Terminfo, KeyStringsOfXtermCarryTheirScanCodes) {
  const auto found =
      FromEntry("xterm-256color", [](const terminal::Terminfo& entry) { return entry.KeyStrings(); });
  if (!found) GTEST_SKIP() << "no xterm-256color entry in the terminfo database";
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

}  // namespace
