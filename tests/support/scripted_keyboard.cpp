/*
 * Feeds the console a fixed queue of keys. Script text becomes code page 437 bytes as it is
 * queued, so a bad script throws there and not at a later wait. Each wait then takes the next key
 * in order.
 */
#include "support/scripted_keyboard.h"

#include <stdexcept>

#include "console/code_page.h"
#include "console/failure.h"

namespace testing_support {
namespace {

std::uint8_t CellOf(std::string_view utf8, std::size_t& at) {
  const auto cp = cp437::DecodeUtf8(utf8, at);
  if (!cp) throw std::invalid_argument("invalid UTF-8 in a test script");
  // Controls skip the table and go in as their own value: "\r" becomes 13.
  if (*cp < 0x20) return static_cast<std::uint8_t>(*cp);
  const auto byte = cp437::ByteFor(*cp);
  if (!byte) throw std::invalid_argument("character with no code page 437 cell in a test script");
  return *byte;
}

}  // namespace

ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) keys_.push_back(console::Key::Char(CellOf(utf8, at)));
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Paste(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) keys_.push_back(console::Key{CellOf(utf8, at), 0, true});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(console::Key key) {
  keys_.push_back(key);
  return *this;
}

void ScriptedKeyboard::Show(const console::Screen& /*screen*/) {}

console::Key ScriptedKeyboard::WaitKey(const console::Screen& screen) {
  // Counted and recorded before the check for a used-up script, so the wait that throws also
  // leaves its screen.
  ++waits_;
  if (recording_) screens_.push_back(screen);
  if (next_ == keys_.size())
    throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "al leer el teclado");
  return keys_[next_++];
}

}  // namespace testing_support
