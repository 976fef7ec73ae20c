#include "replay_keyboard.h"

#include <stdexcept>
#include <string_view>

#include "console/console.h"
#include "console/failure.h"
#include "flow/driver.h"

namespace bench {
namespace {

constexpr std::string_view kTyped = "SJUAN PEREZ\r25/12/1960\r";
// Far more waits than a run has: a run that keeps asking is a fault, not a benchmark.
constexpr std::size_t kMaxWaits = 200;

}  // namespace

console::Key ReplayKeyboard::WaitKey(const console::Screen& /*screen*/) {
  const std::size_t at = waits_++;
  if (at >= kMaxWaits)
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "demasiadas teclas");
  return console::Key::Char(static_cast<std::uint8_t>(at < kTyped.size() ? kTyped[at] : 'S'));
}

std::size_t PlayWholeRun(ReplayKeyboard& keyboard) {
  keyboard.Rewind();
  console::Console console(keyboard);
  if (flow::RunAnalysis(console) != 0) throw std::runtime_error("the run ended with a non-zero status");
  return keyboard.waits();
}

std::size_t PlayWholeRun() {
  ReplayKeyboard keyboard;
  return PlayWholeRun(keyboard);
}

}  // namespace bench
