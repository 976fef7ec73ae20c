/*
 * Runs flow::PlayRun with openers that return a console backend or throw, and checks the three
 * parts of the outcome: status, failure text and ending. Only the first opener returns, so only
 * there does the analysis itself start; the others throw before there is a console to run on.
 */
#include "flow/play.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "flow/driver.h"
#include "support/scripted_keyboard.h"

namespace {

using console::ConsoleFailure;
using console::Ending;

// Each way a run comes out, whether the console's opening or the run itself throws.
TEST(PlayRun, SaysHowTheRunCameOutAndLetsNothingPast) {
  using Open = std::function<std::unique_ptr<console::Backend>()>;
  // A ConsoleFailure hands over its own code and text. Other exceptions give 101 and a fixed text,
  // without the "x" of the logic_error.
  const struct {
    std::string_view what;
    Open open;
    std::string failure;
    int status;
    std::optional<Ending> ended;
  } cases[] = {
      {"a keyboard that goes after the title",
       [] { return std::make_unique<testing_support::ScriptedKeyboard>(); }, "al leer el teclado",
       ConsoleFailure::kReadFailed, std::nullopt},
      {"no console", []() -> std::unique_ptr<console::Backend> { throw ConsoleFailure(101, "al escribir"); },
       "al escribir", 101, std::nullopt},
      {"ended from outside",
       []() -> std::unique_ptr<console::Backend> {
         // Being ended from outside is no failure: the status is 0, the text empty, and the cause
         // travels in ended.
         throw console::RunEnded(Ending{Ending::Cause::kEndAsked, 15});
       },
       "", 0, Ending{Ending::Cause::kEndAsked, 15}},
      {"out of memory", []() -> std::unique_ptr<console::Backend> { throw std::bad_alloc(); },
       "al mostrar la pantalla: no queda memoria", 101, std::nullopt},
      {"anything else", []() -> std::unique_ptr<console::Backend> { throw std::logic_error("x"); },
       "al mostrar la pantalla: fallo interno", 101, std::nullopt},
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
