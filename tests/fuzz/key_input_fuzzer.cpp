// libFuzzer entry: any bytes from the terminal, through the decoder into the line editor.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/line_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken =
      fuzz_support::RunLine(std::string_view(reinterpret_cast<const char*>(data), size)).broken;
  if (!broken.empty()) {
    std::fprintf(stderr, "broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
