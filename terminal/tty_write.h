// Sending bytes to the terminal: frames and restores that wait for room but never outlast a
// signal, or a last best effort from a crash handler.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace terminal {

// The terminal of `fd` opened again for writing, on a file description of the program's own
// that never blocks, so that a terminal which takes no output leaves the program free to see
// its signals (the description shared with the shell stays as it is); `fd` itself when that
// cannot be done.
class OwnOutput {
 public:
  explicit OwnOutput(int fd);
  ~OwnOutput();
  OwnOutput(const OwnOutput&) = delete;
  OwnOutput& operator=(const OwnOutput&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
  bool owned_ = false;
};

enum class Written { kAll, kStopped, kFailed };

// Writes all of `bytes` to `fd`, waiting for room while the terminal takes none. Whenever a
// signal may have come (a write interrupted or cut short, or a byte on `wake_fd`, which is read
// and dropped) `stop` is asked, and true leaves the rest unwritten. kFailed on any error.
Written WriteWaiting(int fd, std::string_view bytes, int wake_fd, const std::function<bool()>& stop);

// Writes what it can and gives up at the first error: for restoring a terminal that may be gone.
// Async-signal-safe.
void WriteQuietly(int fd, const char* bytes, std::size_t length) noexcept;

// Reads and drops what the non-blocking `fd` holds now: the wake-up bytes of the signal pipe.
void DropPending(int fd) noexcept;

}  // namespace terminal
