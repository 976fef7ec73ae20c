// CPU of turning a whole run's screens into terminal bytes, as the terminal backend does at each
// flush, with the control strings of xterm-256color; no terminal is written to.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "alloc_counter.h"
#include "console/renderer.h"
#include "replay_keyboard.h"
#include "terminal/terminfo.h"

namespace {

class RenderingKeyboard : public bench::ReplayKeyboard {
 public:
  explicit RenderingKeyboard(const console::Capabilities& caps) : caps_(caps) {}
  void Show(const console::Screen& screen) override {
    console::ByteUpdate update = console::Render(shown_, screen, caps_);
    bytes_ += update.bytes.size();
    ++frames_;
    shown_ = update.after;
  }
  console::Key WaitKey(const console::Screen& screen) override {
    Show(screen);
    return ReplayKeyboard::WaitKey(screen);
  }
  void Restart() {
    shown_.reset();
    bytes_ = 0;
    frames_ = 0;
  }
  std::size_t bytes() const { return bytes_; }
  std::size_t frames() const { return frames_; }

 private:
  const console::Capabilities& caps_;
  std::optional<console::Painted> shown_;
  std::size_t bytes_ = 0;
  std::size_t frames_ = 0;
};

void BM_WholeRunRendered(benchmark::State& state) {
  // The terminal description is chosen here, not inherited, so the figure is the same anywhere.
  setenv("TERM", "xterm-256color", 1);
  const int null = open("/dev/null", O_WRONLY);
  try {
    const std::unique_ptr<terminal::Terminfo> terminfo = terminal::Terminfo::Load(null);
    if (!terminfo) throw std::runtime_error("no xterm-256color entry in the terminfo database");
    const console::Capabilities caps = terminfo->capabilities();
    RenderingKeyboard keyboard(caps);
    const std::size_t before = bench::AllocationCount();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop never reads its variable
    for (auto _ : state) {
      keyboard.Restart();
      bench::PlayWholeRun(keyboard);
    }
    state.counters["bytes_per_run"] = static_cast<double>(keyboard.bytes());
    state.counters["frames_per_run"] = static_cast<double>(keyboard.frames());
    state.counters["allocs_per_run"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
  close(null);
}
BENCHMARK(BM_WholeRunRendered);

}  // namespace
