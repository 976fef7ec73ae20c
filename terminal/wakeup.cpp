#include "terminal/wakeup.h"

#include <poll.h>

#include <cerrno>

namespace terminal {

Wakeup AfterPoll(int ready, int error, short keyboard) {
  // Any failure but an interruption would fail again at once: waiting on would spin.
  if (ready < 0) return error == EINTR ? Wakeup::kSignal : Wakeup::kGone;
  if (ready == 0) return Wakeup::kTimeout;
  if (keyboard & POLLIN) return Wakeup::kKeyboard;
  if (keyboard & (POLLHUP | POLLERR | POLLNVAL)) return Wakeup::kGone;
  return Wakeup::kSignal;
}

}  // namespace terminal
