#include "terminal/write_out.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

// A pipe whose write end is non-blocking and holds one page, as a script may hand the reading.
struct SmallPipe {
  int read_fd = -1;
  int write_fd = -1;
  SmallPipe() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    read_fd = fds[0];
    write_fd = fds[1];
    fcntl(write_fd, F_SETPIPE_SZ, 4096);
    fcntl(write_fd, F_SETFL, fcntl(write_fd, F_GETFL) | O_NONBLOCK);
  }
  ~SmallPipe() {
    if (read_fd >= 0) close(read_fd);
    if (write_fd >= 0) close(write_fd);
  }
};

std::string ReadAll(int fd) {
  std::string got;
  char buffer[1024];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
  return got;
}

TEST(WriteOut, WaitsForAReaderThatStartsLateOnANonBlockingPipe) {
  SmallPipe pipe;
  const std::string text(40000, 'x');
  std::string got;
  std::thread reader([&] {
    // Longer than any patience a writer might give; the writer must not give up meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    got = ReadAll(pipe.read_fd);
  });
  EXPECT_TRUE(terminal::WriteOut(pipe.write_fd, text));
  close(pipe.write_fd);
  pipe.write_fd = -1;
  reader.join();
  EXPECT_EQ(got.size(), text.size());
}

TEST(WriteOut, AReaderGoneIsAFailedWrite) {
  SmallPipe pipe;
  close(pipe.read_fd);
  pipe.read_fd = -1;
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  EXPECT_FALSE(terminal::WriteOut(pipe.write_fd, "x"));
  sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
