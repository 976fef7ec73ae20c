/*
 * Gets bytes out to a terminal in two ways. The waiting writer alternates between writing, asking
 * whether to stop, and polling for room or a wake-up byte; the quiet one just loops on write. A
 * separate non-blocking descriptor lets the waiting writer reach its poll instead of hanging in
 * write.
 */
#include "terminal/tty_write.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace terminal {
namespace {

int OpenNonBlocking(int fd) {
  char name[256];
  std::string path = ttyname_r(fd, name, sizeof name) == 0 ? name : "/proc/self/fd/" + std::to_string(fd);
  const int own = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // The path may lead to something other than a terminal; then the caller keeps its original
  // descriptor.
  if (own >= 0 && !isatty(own)) {
    close(own);
    return -1;
  }
  return own;
}

}  // namespace

OwnOutput::OwnOutput(int fd) : fd_(fd) {
  if (const int own = OpenNonBlocking(fd); own >= 0) {
    fd_ = own;
    owned_ = true;
  }
}

OwnOutput::~OwnOutput() {
  if (owned_) close(fd_);
}

Written WriteWaiting(int fd, std::string_view bytes, int wake_fd, const std::function<bool()>& stop) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      if (bytes.empty()) break;
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return Written::kFailed;
    }
    // Read before stop runs, because that call may change errno.
    const bool interrupted = n < 0 && errno == EINTR;
    if (stop()) return Written::kStopped;
    if (interrupted) continue;
    // No room: wait for some, or for a signal.
    pollfd fds[2] = {{fd, POLLOUT, 0}, {wake_fd, POLLIN, 0}};
    // If 4 of 10 bytes went out, the remaining 6 are tried after this wait, even when poll itself
    // was interrupted.
    if (poll(fds, 2, -1) > 0 && (fds[1].revents & POLLIN)) DropPending(wake_fd);
  }
  return Written::kAll;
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

void DropPending(int fd) noexcept {
  char bytes[256];
  for (;;) {
    const ssize_t n = read(fd, bytes, sizeof bytes);
    // An empty pipe ends the loop through EAGAIN; a blocking descriptor would hang here.
    if (n <= 0 && !(n < 0 && errno == EINTR)) return;
  }
}

}  // namespace terminal
