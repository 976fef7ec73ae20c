// The echoed line input of the console: what a typed line becomes before it enters the stream.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/backend.h"
#include "console/screen.h"

namespace console {

inline constexpr std::size_t kMaxLineLength = 126;

using LineBuffer = std::array<std::uint8_t, kMaxLineLength>;

// Reads keys until Enter, echoing accepted characters at the cursor; returns the length. The
// first `typed` characters of `line` are there already, echoed first and edited as if typed.
std::size_t ReadEditedLine(Screen& screen, Backend& backend, LineBuffer& line, std::size_t typed = 0);

}  // namespace console
