// Counts the heap allocations of the benchmark process; operator new is replaced here only.
#pragma once

#include <cstddef>

namespace bench {

std::size_t AllocationCount();

}  // namespace bench
