#include "flow/play.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "flow/driver.h"
#include "support/scripted_keyboard.h"

namespace {

using console::ConsoleFailure;
using console::Ending;

// Each way a run comes out, whether the console's opening or the run itself throws.
TEST(PlayRun, SaysHowTheRunCameOutAndLetsNothingPast) {
  using Open = std::function<std::unique_ptr<console::Backend>()>;
  const struct {
    const char* what;
    Open open;
    int status;
    std::string failure;
    std::optional<Ending> ended;
  } cases[] = {
      {"a keyboard that goes after the title",
       [] { return std::make_unique<testing_support::ScriptedKeyboard>(); }, ConsoleFailure::kReadFailed,
       "al leer el teclado", std::nullopt},
      {"no console", []() -> std::unique_ptr<console::Backend> { throw ConsoleFailure(101, "al escribir"); },
       101, "al escribir", std::nullopt},
      {"ended from outside",
       []() -> std::unique_ptr<console::Backend> { throw console::RunEnded(Ending::kEndAsked); }, 0, "",
       Ending::kEndAsked},
      {"out of memory", []() -> std::unique_ptr<console::Backend> { throw std::bad_alloc(); }, 101,
       "al mostrar la pantalla: no queda memoria", std::nullopt},
      {"anything else", []() -> std::unique_ptr<console::Backend> { throw std::logic_error("x"); }, 101,
       "al mostrar la pantalla: fallo interno", std::nullopt},
  };
  for (const auto& c : cases) {
    const flow::Outcome outcome =
        flow::PlayRun(c.open, [](console::Console& console) { return flow::RunAnalysis(console); });
    EXPECT_EQ(outcome.status, c.status) << c.what;
    EXPECT_EQ(outcome.failure, c.failure) << c.what;
    EXPECT_EQ(outcome.ended, c.ended) << c.what;
  }
}

}  // namespace
