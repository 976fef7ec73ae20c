// What the run waits for, told to whatever shows the console along with each frame: a page's
// keyboard, taps and aids follow it; a terminal may ignore it.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

// Which run this is.
enum class RunKind : std::uint8_t { kOnePerson, kCouple };

struct Wait {
  enum class Kind : std::uint8_t {
    kKey,     // any key passes the page
    kAnswer,  // the page asks S/N
    kLine,    // a line typed at a prompt
    kEnd,     // the closing notice: nothing more is read
  };
  // The line's prompt: which field it is.
  enum class Field : std::uint8_t { kNone, kName, kDate, kFirstPerson, kSecondPerson };

  Kind kind = Kind::kKey;
  Field field = Field::kNone;
  std::string_view prompt;  // the prompt's words (UTF-8), for a line
  int column = 0;           // where the line's echo starts (1-based), for a line
  int row = 0;

  static Wait Of(Kind kind) { return {kind, Field::kNone, {}, 0, 0}; }
  static Wait Line(Field field, std::string_view prompt) { return {Kind::kLine, field, prompt, 0, 0}; }
  friend bool operator==(const Wait&, const Wait&) = default;
};

}  // namespace console
