// Counts the cell writes and heap allocations of one whole run drawn into the console model.
// Linked with --wrap on the two Screen writers, so it is a separate program from the timings:
// the extra call per cell would distort them.
#include <cstdint>
#include <cstdio>
#include <exception>

#include "alloc_counter.h"
#include "console/screen.h"
#include "replay_keyboard.h"

namespace {

// The linker sends every call of the wrapped writers here; no other hook sees them.
std::uint64_t cell_puts = 0;
std::uint64_t clears = 0;

}  // namespace

// The mangled names of console::Screen::Put(unsigned char) and console::Screen::Clear(); the
// linker's --wrap gives them these reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real__ZN7console6Screen3PutEh(console::Screen* screen, std::uint8_t ch);
extern "C" void __real__ZN7console6Screen5ClearEv(console::Screen* screen);

extern "C" void __wrap__ZN7console6Screen3PutEh(console::Screen* screen, std::uint8_t ch) {
  ++cell_puts;
  __real__ZN7console6Screen3PutEh(screen, ch);
}

extern "C" void __wrap__ZN7console6Screen5ClearEv(console::Screen* screen) {
  ++clears;
  __real__ZN7console6Screen5ClearEv(screen);
}
// NOLINTEND(bugprone-reserved-identifier)

int main() {
  try {
    bench::PlayWholeRun();  // warms up anything that allocates once per process
    cell_puts = clears = 0;
    const std::size_t before = bench::AllocationCount();
    const std::size_t waits = bench::PlayWholeRun();
    const std::size_t allocations = bench::AllocationCount() - before;
    if (cell_puts == 0) {
      std::fprintf(stderr, "cell_count: no cell write was seen; is Screen::Put still out of line?\n");
      return 1;
    }
    constexpr std::uint64_t kCells = std::uint64_t{console::Screen::kColumns} * console::Screen::kRows;
    const std::uint64_t writes = cell_puts + clears * kCells;
    std::printf(
        "{\"key_waits\": %zu, \"glyph_writes\": %llu, \"clears\": %llu, \"cell_writes\": %llu, "
        "\"allocations\": %zu}\n",
        waits, static_cast<unsigned long long>(cell_puts), static_cast<unsigned long long>(clears),
        static_cast<unsigned long long>(writes), allocations);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cell_count: %s\n", e.what());
    return 1;
  }
  return 0;
}
