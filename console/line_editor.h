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

// Reads keys until Enter, echoing accepted characters at the cursor; returns the length.
std::size_t ReadEditedLine(Screen& screen, Backend& backend, LineBuffer& line);

}  // namespace console
