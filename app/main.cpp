// The program on a POSIX terminal: the platform the front runs on is the terminal backend,
// write(2) and signals.
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/answer.h"
#include "app/out_of_memory.h"
#include "app/platform.h"
#include "app/program.h"
#include "console/backend.h"
#include "console/failure.h"
#include "terminal/terminal.h"
#include "terminal/tty_write.h"
#include "terminal/write_out.h"

namespace {

class PosixPlatform final : public app::Platform {
 public:
  std::unique_ptr<console::Backend> OpenConsole() override { return terminal::OpenTerminal(); }

  bool WriteOut(std::string_view utf8) override {
    // A reader that went away, or a file that may grow no more (ulimit -f), must give a failed
    // write, not end the program by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return terminal::WriteOut(STDOUT_FILENO, utf8);
  }

  void WriteError(std::string_view utf8) override {
    terminal::WriteQuietly(STDERR_FILENO, utf8.data(), utf8.size());
  }

  // The process ends by the signal that ended the run.
  int Ended(console::Ending ending) override { terminal::RaiseDefault(terminal::ExitSignal(ending)); }
};

}  // namespace

int main(int argc, char** argv) {
  PosixPlatform platform;
  try {
    return app::WithRoomToStart(platform, [&] {
      const std::vector<std::string_view> arguments(argv + 1, argv + argc);
      return app::Program(arguments, platform);
    });
  } catch (...) {
    // Nothing may reach std::terminate, not even from the command line's answers.
    platform.Report(app::RuntimeErrorLine(console::ConsoleFailure::kWriteFailed, "fallo interno"));
    return console::ConsoleFailure::kWriteFailed;
  }
}
