/*
 * Converts text by asking Windows for the length, then filling a string of that size. Writing
 * picks its route by probing the handle: a console gets converted text, anything else the original
 * bytes, both in bounded pieces.
 */
#include "windows/text.h"

#include <algorithm>

namespace windows {
namespace {

// The most one call writes: a console may refuse a single write of a long text.
constexpr std::size_t kChunk = std::size_t{16} * 1024;

}  // namespace

std::string Utf8(std::wstring_view utf16) {
  // The conversion call treats a zero length as an error, so empty text returns before it.
  if (utf16.empty()) return {};
  const int length = static_cast<int>(utf16.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring Utf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), n);
  return out;
}

bool WriteText(HANDLE handle, std::string_view utf8) {
  DWORD mode = 0;
  // GetConsoleMode succeeds on console handles alone, so a redirected output fails here and takes
  // the byte path.
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Utf16(utf8);
    for (std::wstring_view rest = wide; !rest.empty();) {
      DWORD written = 0;
      const DWORD n = static_cast<DWORD>(std::min(rest.size(), kChunk));
      // Success with nothing written counts as failure, or the loop would never end.
      if (!WriteConsoleW(handle, rest.data(), n, &written, nullptr) || written == 0) return false;
      // Advances by what was taken, which may be less than asked; 40000 units go as 16384, 16384
      // and 7232 when each write is complete.
      rest.remove_prefix(written);
    }
    return true;
  }
  while (!utf8.empty()) {
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(std::min(utf8.size(), kChunk));
    if (!WriteFile(handle, utf8.data(), n, &written, nullptr) || written == 0) return false;
    utf8.remove_prefix(written);
  }
  return true;
}

}  // namespace windows
