// Sending the answers given without the terminal (help, version, the reading) to a file or pipe.
#pragma once

#include <string_view>

namespace terminal {

// Writes all of `bytes` to `fd`, retrying interrupted writes; false on any error.
bool WriteOut(int fd, std::string_view bytes);

}  // namespace terminal
