// The terminal's description from the terminfo database: control strings and key strings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key.h"
#include "console/renderer.h"

namespace terminal {

class Terminfo {
 public:
  // Loads the entry named by TERM for output on `fd`; nullptr when TERM is unset or names no
  // entry on this machine. Throws ConsoleFailure(101), naming TERM and what to do, when the
  // entry cannot place the cursor, or when a string the program fills in with numbers (cup,
  // cuf, ech, ich, setaf, setab) would take a text parameter: such an entry cannot show the
  // screen.
  static std::unique_ptr<Terminfo> Load(int fd);
  ~Terminfo();
  Terminfo(const Terminfo&) = delete;
  Terminfo& operator=(const Terminfo&) = delete;

  console::Capabilities capabilities() const;
  // Bytes that undo the colours and attributes the program may have set.
  std::string ResetString() const;
  // The entry's own strings for keys without a character, with their PC keys. They are what the
  // keys send in keypad transmit mode, where the entry has one.
  std::vector<std::pair<std::string, console::Key>> KeyStrings() const;
  // Keypad transmit mode on and off (smkx, rmkx); empty for a terminal without it.
  struct Keypad {
    std::string on, off;
  };
  Keypad KeypadStrings() const;

  struct Read;  // what the program reads of the entry, defined where it is read: term.h stays there

 private:
  explicit Terminfo(std::unique_ptr<const Read> read);

  std::unique_ptr<const Read> read_;
};

// Whether the parameterised string `s` would pop a parameter as text (%s, %l): handed numbers,
// it would read them as addresses.
bool TakesText(std::string_view s);

// `s` without its padding ($<5>, $<2*/>), which terminal emulators do not need and which must
// never reach the screen as text.
std::string WithoutPadding(std::string_view s);

}  // namespace terminal
