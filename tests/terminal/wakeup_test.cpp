/*
 * Checks, as a table, how one poll result becomes the next step of the key wait: a negative count
 * is judged by its error, zero is a timeout, a positive count is judged by the keyboard's events.
 */
#include "terminal/wakeup.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <cerrno>

namespace {

using terminal::Wakeup;

TEST(AfterPoll, EveryOutcomeOfTheKeyWaitsPoll) {
  struct Case {
    const char* what;
    int ready, error;
    short keyboard;
    Wakeup next;
  };
  // POLLIN wins over a hangup or a second ready descriptor, so pending bytes are read first; a
  // positive count with no keyboard events means the other descriptor woke the wait.
  const Case cases[] = {
      {"interrupted by a signal", -1, EINTR, 0, Wakeup::kSignal},
      {"out of memory: would fail again at once", -1, ENOMEM, 0, Wakeup::kGone},
      {"any other failure", -1, EINVAL, 0, Wakeup::kGone},
      {"the decoder's wait passed", 0, 0, 0, Wakeup::kTimeout},
      {"bytes to read", 1, 0, POLLIN, Wakeup::kKeyboard},
      {"bytes to read and a signal", 2, 0, POLLIN, Wakeup::kKeyboard},
      {"bytes left before a hangup", 1, 0, POLLIN | POLLHUP, Wakeup::kKeyboard},
      {"hung up", 1, 0, POLLHUP, Wakeup::kGone},
      {"an error on the keyboard", 1, 0, POLLERR, Wakeup::kGone},
      {"the keyboard closed", 1, 0, POLLNVAL, Wakeup::kGone},
      {"only the signal pipe", 1, 0, 0, Wakeup::kSignal},
  };
  for (const Case& c : cases) EXPECT_EQ(terminal::AfterPoll(c.ready, c.error, c.keyboard), c.next) << c.what;
}

}  // namespace
