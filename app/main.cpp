// The program on a POSIX terminal: the platform the front runs on is the terminal backend,
// write(2) and signals.
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "app/program.h"
#include "console/backend.h"
#include "terminal/terminal.h"
#include "terminal/tty_write.h"
#include "terminal/write_out.h"

namespace {

class PosixPlatform final : public app::Platform {
 public:
  std::unique_ptr<console::Backend> OpenConsole() override { return terminal::OpenTerminal(); }

  bool WriteOut(std::string_view utf8) override {
    // A reader that went away must give a failed write, not end the program by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return terminal::WriteOut(STDOUT_FILENO, utf8);
  }

  void WriteError(std::string_view utf8) override {
    terminal::WriteQuietly(STDERR_FILENO, utf8.data(), utf8.size());
  }

  int EndedBy(int signal) override { terminal::RaiseDefault(signal); }
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  PosixPlatform platform;
  return app::Program(arguments, platform);
}
