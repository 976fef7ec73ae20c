#include "terminal/signal_pipe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::string Names(const std::vector<int>& signals) {
  std::string s;
  for (const int signal : signals) s += std::string(s.empty() ? "" : " ") + sigabbrev_np(signal);
  return s;
}

// Of a stop and a continue that both came before Drain, only the later is given: a continue that
// came last leaves the program running. A signal asking to end comes first, a resize last.
TEST(SignalPipe, DrainKeepsTheLaterOfStopAndContinue) {
  struct Case {
    std::initializer_list<int> raised;
    std::vector<int> drained;
  };
  const Case cases[] = {
      {{SIGTSTP}, {SIGTSTP}},
      {{SIGCONT}, {SIGCONT}},
      {{SIGTSTP, SIGCONT}, {SIGCONT}},
      {{SIGCONT, SIGTSTP}, {SIGTSTP}},
      {{SIGTSTP, SIGCONT, SIGTSTP}, {SIGTSTP}},
      {{SIGCONT, SIGTSTP, SIGCONT}, {SIGCONT}},
      {{SIGWINCH, SIGCONT, SIGTERM, SIGTSTP}, {SIGTERM, SIGTSTP, SIGWINCH}},
      {{}, {}},
  };
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  ASSERT_GE(null, 0);
  const termios modes{};
  for (const Case& c : cases) {
    const terminal::SignalPipe pipe(null, modes, null, "");
    std::vector<int> raised(c.raised);
    for (const int signal : raised) raise(signal);
    EXPECT_EQ(terminal::SignalPipe::pending(), !raised.empty()) << Names(raised);
    EXPECT_EQ(terminal::SignalPipe::continued(), Names(raised).find("CONT") != std::string::npos)
        << Names(raised);
    EXPECT_EQ(Names(pipe.Drain()), Names(c.drained)) << "raised: " << Names(raised);
    EXPECT_FALSE(terminal::SignalPipe::pending()) << Names(raised);
    EXPECT_TRUE(pipe.Drain().empty()) << Names(raised);
  }
  close(null);
}

}  // namespace
