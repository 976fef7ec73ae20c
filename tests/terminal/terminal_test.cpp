#include "terminal/terminal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Cause = console::Ending::Cause;

// The process ends by the signal that ended the run; Ctrl-C typed at the notice, which no signal
// brought, by the keyboard's interrupt.
TEST(Terminal, TheProcessEndsByTheSignalTheEndingNames) {
  const struct {
    console::Ending ending;
    int signal;
  } cases[] = {
      {{Cause::kInterrupted}, SIGINT},        {{Cause::kInterrupted, SIGINT}, SIGINT},
      {{Cause::kEndAsked, SIGHUP}, SIGHUP},   {{Cause::kEndAsked, SIGQUIT}, SIGQUIT},
      {{Cause::kEndAsked, SIGUSR1}, SIGUSR1}, {{Cause::kEndAsked}, SIGTERM},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminal::ExitSignal(c.ending), c.signal)
        << "cause " << static_cast<int>(c.ending.cause) << ", signal " << c.ending.signal;
  }
}

}  // namespace
