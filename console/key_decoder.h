// Turns the bytes a terminal sends into PC keys: text, control keys, escape sequences, pastes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key.h"

namespace console {

// Bracketed paste on and off: with it on, a paste comes marked, so the decoder can keep its text
// from acting as keys; every backend turns it on.
inline constexpr std::string_view kPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kPasteOff = "\x1b[?2004l";

class KeyDecoder {
 public:
  // How long a lone Esc may wait for the rest of a sequence, and an unended paste for its end.
  static constexpr int kEscapeWaitMs = 50;
  static constexpr int kPasteWaitMs = 1000;

  // `extra`: the terminal's own key strings (ESC [ ... or ESC O ...), tried before the tables.
  explicit KeyDecoder(std::vector<std::pair<std::string, Key>> extra = {}) : extra_(std::move(extra)) {}

  // Appends to `out` every key that `bytes` completes.
  void Feed(std::string_view bytes, std::vector<Key>& out);
  // The wait that TimeoutMs() asked for passed with no byte.
  void Timeout(std::vector<Key>& out);
  // How long to wait for more bytes before calling Timeout(); -1 when nothing is pending.
  int TimeoutMs() const;
  bool pasting() const { return pasting_; }

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxFunction, kUtf8 };

  void Byte(std::uint8_t b, std::vector<Key>& out);
  void Ground(std::uint8_t b, std::vector<Key>& out);
  void Escape(std::uint8_t b, std::vector<Key>& out);
  void Sequence(std::uint8_t b, std::vector<Key>& out);
  void LinuxFunction(std::uint8_t b, std::vector<Key>& out);
  void Utf8(std::uint8_t b, std::vector<Key>& out);
  void FinishCsi(std::uint8_t final, std::vector<Key>& out);
  void FinishSs3(std::uint8_t final, std::vector<Key>& out);
  bool FromExtra(char introducer, std::uint8_t final, std::vector<Key>& out);
  void Abandon(std::uint8_t b, std::vector<Key>& out);
  void Emit(Key key, std::vector<Key>& out) const;

  std::vector<std::pair<std::string, Key>> extra_;
  State state_ = State::kGround;
  std::string sequence_;  // parameter and intermediate bytes of a CSI or SS3, or a UTF-8 character
  bool overlong_ = false;
  std::size_t utf8_length_ = 0;
  bool pasting_ = false;
};

}  // namespace console
