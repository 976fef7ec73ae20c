// The program on the Windows console: the platform the front runs on is the console's own
// cells and key events, and the standard handles.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/out_of_memory.h"
#include "app/platform.h"
#include "app/program.h"
#include "console/backend.h"
#include "console/failure.h"
#include "windows/console_backend.h"
#include "windows/own_window.h"
#include "windows/text.h"

namespace {

class WindowsPlatform final : public app::Platform {
 public:
  std::unique_ptr<console::Backend> OpenConsole() override {
    played_ = true;
    return windows::OpenConsole();
  }

  bool WriteOut(std::string_view utf8) override {
    return windows::WriteText(GetStdHandle(STD_OUTPUT_HANDLE), utf8);
  }

  void WriteError(std::string_view utf8) override {
    windows::WriteText(GetStdHandle(STD_ERROR_HANDLE), utf8);
  }

  // Windows ends a program whose window is closed with a Ctrl-C's status too: either cause ends so.
  int Ended(console::Ending ending) override {
    ended_ = ending;
    return windows::kEndedByCtrlEvent;
  }

  // The full-screen run was played (or tried), not only the command line answered.
  bool played() const { return played_; }
  // How the run was ended from outside, if it was.
  const std::optional<console::Ending>& ended() const { return ended_; }

 private:
  bool played_ = false;
  std::optional<console::Ending> ended_;
};

}  // namespace

// The arguments as UTF-16 (-municode), given to the front as UTF-8; memory run out on the way is
// reported as the front reports it.
extern "C" int wmain(int argc, wchar_t** argv) {
  WindowsPlatform platform;
  const int status = app::WithRoomToStart(platform, [&] {
    std::vector<std::string> utf8;
    for (int i = 1; i < argc; ++i) utf8.push_back(windows::Utf8(argv[i]));
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    return app::Program(arguments, platform);
  });
  // What a run left, its closing notice or its failure, stays in a window of its own until a
  // key; a Ctrl-C at the notice or a close asked for the window to go.
  if (platform.played() && !platform.ended() && windows::ConsoleIsOwnWindow()) {
    windows::AwaitKeyToClose();
  }
  return status;
}
