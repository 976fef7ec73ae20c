// The terminal's description from the terminfo database: control strings and key strings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/key.h"
#include "console/renderer.h"
#include "console/size_notice.h"

namespace terminal {

class Terminfo {
 public:
  // Loads the entry named by TERM for output on `fd`. Throws ConsoleFailure(101) when there is
  // none or it cannot address the cursor: such a terminal cannot show the screen.
  explicit Terminfo(int fd);
  ~Terminfo();
  Terminfo(const Terminfo&) = delete;
  Terminfo& operator=(const Terminfo&) = delete;

  console::Capabilities capabilities() const;
  // Bytes that undo everything the program may have set: colours, hidden cursor.
  std::string ResetString() const;
  // The entry's own strings for keys without a character, with their PC keys.
  std::vector<std::pair<std::string, console::Key>> KeyStrings() const;
  // The entry's lines and columns, for when the window size cannot be asked; 0 when absent.
  console::WindowSize DefaultSize() const;

 private:
  void Select() const;  // makes this entry the one the lookups read

  void* terminal_;  // the loaded entry; kept opaque so that no one else sees term.h's macros
};

}  // namespace terminal
