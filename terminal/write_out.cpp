#include "terminal/write_out.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace terminal {

bool WriteOut(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A descriptor someone else made non-blocking: a slow reader is waited for, however slow,
    // as a blocking write would; a reader gone shows in the next write.
    pollfd out{fd, POLLOUT, 0};
    if (n < 0 && errno == EAGAIN && (poll(&out, 1, -1) >= 0 || errno == EINTR)) continue;
    return false;
  }
  return true;
}

}  // namespace terminal
