// A backend for tests: keys come from a script, the screen is read back from the model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/backend.h"

namespace testing_support {

class ScriptedKeyboard : public console::Backend {
 public:
  ScriptedKeyboard() = default;

  // Queues the characters of a UTF-8 text as typed keys (each its code page byte).
  ScriptedKeyboard& Type(std::string_view utf8);
  ScriptedKeyboard& Press(console::Key key);
  ScriptedKeyboard& Enter() { return Press(console::Key::Char(console::kEnter)); }
  ScriptedKeyboard& Scan(int scan) { return Press(console::Key::Scan(static_cast<std::uint8_t>(scan))); }
  ScriptedKeyboard& Paste(std::string_view utf8);

  void Show(const console::Screen& screen) override;
  // Throws ConsoleFailure(100) once the script is used up, as a closed keyboard would.
  console::Key WaitKey(const console::Screen& screen) override;

  std::size_t keys_left() const { return keys_.size() - next_; }
  std::size_t waits() const { return waits_; }
  // From now on keeps a copy of the screen at each wait (off by default: long scripts stay cheap).
  ScriptedKeyboard& RecordScreens() {
    recording_ = true;
    return *this;
  }
  // The screen as it stood at each recorded wait, in order: what a person saw at each key.
  const std::vector<console::Screen>& screens_at_waits() const { return screens_; }

 private:
  std::vector<console::Key> keys_;
  std::size_t next_ = 0;
  std::size_t waits_ = 0;
  bool recording_ = false;
  std::vector<console::Screen> screens_;
};

}  // namespace testing_support
