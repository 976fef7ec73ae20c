#include "terminal/terminfo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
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

std::optional<console::Capabilities> EntryFor(const char* name) {
  const TermSetTo term(name);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return std::nullopt;
  std::optional<console::Capabilities> caps;
  try {
    caps = terminal::Terminfo(null).capabilities();
  } catch (const console::ConsoleFailure&) {
  }
  close(null);
  return caps;
}

// The built-in description stands in for terminals that terminfo does not know, so it must say
// what the xterm entry says (sgr0 apart: the entry also resets the character set).
TEST(XtermCapabilities, MatchTheXterm256colorEntry) {
  const std::optional<console::Capabilities> found = EntryFor("xterm-256color");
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

}  // namespace
