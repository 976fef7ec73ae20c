/*
 * Builds JSON by joining strings. Only Quoted escapes, so a value given to Member must already be
 * valid JSON.
 */
#include "reading/json_value.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace reading {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
      out += escape.data();
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string Member(std::string_view key, std::string_view value) {
  return "  " + Quoted(key) + ": " + std::string(value);
}

std::string Object(const std::vector<std::string>& members) {
  std::string out = "{\n";
  // The last member gets no comma, which JSON would not allow.
  for (std::size_t i = 0; i < members.size(); ++i)
    out += members[i] + (i + 1 < members.size() ? ",\n" : "\n");
  return out + "}\n";
}

}  // namespace reading
