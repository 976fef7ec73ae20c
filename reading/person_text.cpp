/*
 * Turns the record's code page 437 bytes into UTF-8 one at a time, so a result can have more bytes
 * than the positions read. Line end bytes are passed through as they are.
 */
#include "reading/person_text.h"

#include <cstdint>

#include "console/code_page.h"

namespace reading {
namespace {

void AppendStored(std::uint8_t b, std::string& out) {
  if (b == '\r' || b == '\n') {
    out.push_back(static_cast<char>(b));  // a line end, not the glyph of its cell
  } else {
    cp437::AppendUtf8(b, out);
  }
}

}  // namespace

std::string NameText(const numerology::PersonRecord& person) {
  std::string out;
  for (int i = 1; i <= person.NameLength; ++i) AppendStored(person.Name[i], out);
  return out;
}

std::string StoredDate(const numerology::PersonRecord& person) {
  std::string out;
  for (int i = 3; i <= 12; ++i) AppendStored(person.BirthDate[i], out);
  return out;
}

std::string TypedDate(const numerology::PersonRecord& person) {
  std::string out = StoredDate(person);
  // Without a carriage return find gives npos, and substr then keeps the whole date.
  return out.substr(0, out.find('\r'));
}

}  // namespace reading
