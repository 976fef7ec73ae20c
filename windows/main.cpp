// The program on the Windows console: the platform the front runs on is the console's own
// cells and key events, and the standard handles.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "app/program.h"
#include "console/backend.h"
#include "windows/console_backend.h"
#include "windows/text.h"

namespace {

class WindowsPlatform final : public app::Platform {
 public:
  std::unique_ptr<console::Backend> OpenConsole() override { return windows::OpenConsole(); }

  bool WriteOut(std::string_view utf8) override {
    return windows::WriteText(GetStdHandle(STD_OUTPUT_HANDLE), utf8);
  }

  void WriteError(std::string_view utf8) override {
    windows::WriteText(GetStdHandle(STD_ERROR_HANDLE), utf8);
  }

  int EndedBy(int /*signal*/) override { return windows::kEndedByCtrlEvent; }
};

}  // namespace

// The arguments as UTF-16 (-municode), given to the front as UTF-8.
extern "C" int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> utf8;
  for (int i = 1; i < argc; ++i) utf8.push_back(windows::Utf8(argv[i]));
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  WindowsPlatform platform;
  return app::Program(arguments, platform);
}
