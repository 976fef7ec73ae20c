// Sending bytes to the terminal: whole frames, or a last best effort while restoring.
#pragma once

#include <string_view>

namespace terminal {

// Writes all of `bytes`, retrying interrupted writes. Throws ConsoleFailure(101) on any error.
void WriteAll(int fd, std::string_view bytes);

// Writes what it can and gives up at the first error: for restoring a terminal that may be gone.
// Async-signal-safe.
void WriteQuietly(int fd, const char* bytes, std::size_t length) noexcept;

}  // namespace terminal
