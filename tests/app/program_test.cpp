#include "app/program.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/failure.h"
#include "support/scripted_keyboard.h"

namespace {

// A platform that records what the front asks of it; its console is a scripted keyboard whose
// script runs out, or one that throws as its owner asks.
class FakePlatform final : public app::Platform {
 public:
  std::unique_ptr<console::Backend> OpenConsole() override {
    if (ending) throw console::RunEnded(*ending);
    if (no_memory) throw std::bad_alloc();
    auto keyboard = std::make_unique<testing_support::ScriptedKeyboard>();
    keyboard->Press(console::Key::Char(' '));
    return keyboard;
  }
  bool WriteOut(std::string_view utf8) override {
    if (no_memory) throw std::bad_alloc();
    out += utf8;
    return out_works;
  }
  void WriteError(std::string_view utf8) override { error += utf8; }
  int Ended(console::Ending how) override {
    ended = how;
    return 200 + static_cast<int>(how.cause);
  }

  std::optional<console::Ending> ending;  // the way OpenConsole's run is ended from outside
  bool no_memory = false;
  bool out_works = true;
  std::string out, error;
  std::optional<console::Ending> ended;
};

int Play(FakePlatform& platform, std::vector<std::string_view> arguments) {
  return app::Program(arguments, platform);
}

TEST(Program, AnswersOnStandardOutputAndAWrongLineOnStandardError) {
  FakePlatform version;
  EXPECT_EQ(Play(version, {"--version"}), 0);
  EXPECT_EQ(version.out, "vidorazo 1.0\n");
  EXPECT_EQ(version.error, "");

  FakePlatform wrong;
  EXPECT_EQ(Play(wrong, {"--no-such-option"}), 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.error.find("--no-such-option"), std::string::npos) << wrong.error;

  FakePlatform full;
  full.out_works = false;
  EXPECT_EQ(Play(full, {"--texto", "JUAN PEREZ", "25/12/1960"}), 101);
  EXPECT_EQ(full.error, "Runtime error 101 al escribir en la salida estándar\n");
}

// The scripted keyboard runs out after the title screen, as a keyboard that went away would;
// the couple's run is played on the console as the single one is.
TEST(Program, AFailedConsoleIsReportedOnStandardOutputWithItsStatus) {
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{}, std::vector<std::string_view>{"--pareja"}}) {
    FakePlatform platform;
    EXPECT_EQ(Play(platform, arguments), 100) << arguments.size();
    EXPECT_EQ(platform.out, "Runtime error 100 al leer el teclado\n");
    EXPECT_EQ(platform.ended, std::nullopt);
  }
}

TEST(Program, ARunEndedFromOutsideEndsAsThePlatformSays) {
  using Cause = console::Ending::Cause;
  for (const console::Ending how :
       {console::Ending{Cause::kInterrupted}, console::Ending{Cause::kEndAsked, 1}}) {
    FakePlatform platform;
    platform.ending = how;
    EXPECT_EQ(Play(platform, {}), 200 + static_cast<int>(how.cause));
    EXPECT_EQ(platform.ended, how);
    EXPECT_EQ(platform.out, "");
  }
}

// Standard output may be what the report would go to, and what failed to be made.
TEST(Program, MemoryRunOutIsReportedOnStandardErrorWithStatus101) {
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{}, {"--texto", "JUAN PEREZ", "25/12/1960"}, {"--help"}}) {
    const std::string shown = testing::PrintToString(arguments);
    FakePlatform platform;
    platform.no_memory = true;
    EXPECT_EQ(Play(platform, arguments), 101) << shown;
    EXPECT_EQ(platform.error, "Runtime error 101 no queda memoria\n") << shown;
    EXPECT_EQ(platform.out, "") << shown;
  }
}

}  // namespace
