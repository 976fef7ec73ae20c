// The pieces of the readings' JSON objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reading {

// `text` as a JSON string.
std::string Quoted(std::string_view text);

// `"key": value` as a line of an object.
std::string Member(std::string_view key, std::string_view value);

// The members as one object, one a line, ended by a line end.
std::string Object(const std::vector<std::string>& members);

}  // namespace reading
