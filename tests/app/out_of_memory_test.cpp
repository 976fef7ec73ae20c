#include "app/out_of_memory.h"

#include <gtest/gtest.h>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VIDORAZO_MEASURES_MEMORY 1
#include <cxxabi.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

#ifdef VIDORAZO_MEASURES_MEMORY
// The bytes this process has mapped, read with no allocation.
std::size_t MappedBytes() {
  char text[64] = {};
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0 || read(fd, text, sizeof text - 1) <= 0) std::abort();
  close(fd);
  return std::strtoul(text, nullptr, 10) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// With no memory left to map, takes every block malloc still has, then exception objects of
// 512 bytes from the runtime's store until it holds no more, which ends the process by
// std::terminate; or exits with 1 once it has given as much as RoomToStart asks for.
[[noreturn]] void DrainTheStore() {
  const rlimit none{MappedBytes(), MappedBytes()};
  if (setrlimit(RLIMIT_AS, &none) != 0) std::_Exit(2);
  for (void* volatile block = std::malloc(512); block != nullptr;) block = std::malloc(512);
  for (std::size_t given = 0; given < app::kRoomToStart; given += 512) abi::__cxa_allocate_exception(512);
  std::_Exit(1);
}
#endif

// The room asked for at the start must be more than the C++ runtime's store for exceptions,
// or a machine with memory for the check and none for the store would end in std::terminate.
TEST(RoomToStart, AsksForMoreThanTheRuntimesStoreForExceptions) {
#ifdef VIDORAZO_MEASURES_MEMORY
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, with a fresh heap
  EXPECT_EXIT(DrainTheStore(), testing::KilledBySignal(SIGABRT), "terminate");
  EXPECT_TRUE(app::RoomToStart());
#else
  GTEST_SKIP() << "measured on Linux without a sanitizer";
#endif
}

}  // namespace
