#include "terminal/tty_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"

namespace terminal {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Someone else made the terminal non-blocking: wait a while for room, but never spin.
    pollfd out{fd, POLLOUT, 0};
    if (n < 0 && errno == EAGAIN && poll(&out, 1, 1000) == 1 && (out.revents & POLLOUT)) continue;
    throw console::ConsoleFailure(console::ConsoleFailure::kWriteFailed, "al escribir en la pantalla");
  }
}

void WriteQuietly(int fd, const char* bytes, std::size_t length) noexcept {
  while (length > 0) {
    const ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

}  // namespace terminal
