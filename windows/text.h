// UTF-8, the program's own text, and UTF-16, the Windows API's, each way; and the standard
// handles written with either as the handle takes it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace windows {

// An unpaired surrogate becomes U+FFFD, as Windows converts it.
std::string Utf8(std::wstring_view utf16);
std::wstring Utf16(std::string_view utf8);

// Writes all of `utf8` to a standard handle: as characters to a console, which takes UTF-16
// whatever its code page, and as the bytes themselves to a file or pipe. False when it cannot.
bool WriteText(HANDLE handle, std::string_view utf8);

}  // namespace windows
