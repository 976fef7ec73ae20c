// Terminal bytes through the key decoder into a console line read and key waits, with every
// frame rendered as the terminal would get it. Shared by the fuzzer and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/code_page.h"
#include "console/console.h"
#include "console/failure.h"
#include "console/key.h"
#include "console/key_decoder.h"
#include "console/renderer.h"
#include "console/xterm.h"

namespace fuzz_support {

// What the renderer sends may hold only its own sequences and valid UTF-8 glyphs.
inline std::string CheckOutput(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b == 0x1B) {
      if (at + 1 >= bytes.size() || bytes[at + 1] != '[') return "escape that is not ours in the output";
      at += 2;
      while (at < bytes.size() && ((bytes[at] >= '0' && bytes[at] <= '9') || bytes[at] == ';')) ++at;
      if (at == bytes.size()) return "unfinished sequence in the output";
      ++at;
    } else if (b == '\r' || b == '\n' || b == '\b') {
      ++at;
    } else {
      const auto cp = cp437::DecodeUtf8(bytes, at);
      if (!cp || *cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0)) return "control or invalid UTF-8 in the output";
    }
  }
  return "";
}

// A keyboard whose bytes are fixed in advance; with `pauses`, a pause (the decoder's timeout)
// falls after some of them, chosen from the bytes themselves so that a case replays the same way.
class DecodedKeyboard : public console::Backend {
 public:
  DecodedKeyboard(std::string_view bytes, bool pauses) : bytes_(bytes), pauses_(pauses) {
    for (unsigned char c : bytes.substr(0, 4)) seed_ = seed_ * 31 + c;
  }

  void Show(const console::Screen& screen) override {
    const console::ByteUpdate update = console::Render(shown_, screen, caps_);
    if (const std::string broken = CheckOutput(update.bytes); !broken.empty() && broken_.empty())
      broken_ = broken;
    shown_ = update.after;
  }

  console::Key WaitKey(const console::Screen& screen) override {
    if (waits_++ % 16 == 0) Show(screen);  // a frame now and then keeps long inputs fast to run
    while (keys_.empty()) {
      std::vector<console::Key> out;
      if (at_ < bytes_.size()) {
        decoder_.Feed(bytes_.substr(at_, 1), out);
        if (PauseAfter(++at_)) decoder_.Timeout(out);
      } else if (decoder_.TimeoutMs() >= 0) {
        decoder_.Timeout(out);
      } else {
        Show(screen);
        throw console::ConsoleFailure(console::ConsoleFailure::kReadFailed, "al leer el teclado");
      }
      for (const console::Key& key : out) {
        if (key.pasted && key.ch < 0x20) Break("a pasted control key");
        if (key.ch == 0 && key.scan == 0) Break("a key with neither character nor scan code");
      }
      keys_.insert(keys_.end(), out.begin(), out.end());
    }
    const console::Key key = keys_.front();
    keys_.pop_front();
    given_.push_back(key);
    return key;
  }

  // Every key handed out so far, in order.
  const std::vector<console::Key>& given() const { return given_; }

  // About one byte in eight, by a hash that wraps at 32 bits on every platform: a wider one
  // would never pause.
  bool PauseAfter(std::size_t at) const {
    if (!pauses_) return false;
    const std::uint32_t hash = static_cast<std::uint32_t>(at) * 2654435761u + seed_;
    return (hash >> 29) == 0;
  }

  void Break(const char* what) {
    if (broken_.empty()) broken_ = what;
  }
  const std::string& broken() const { return broken_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t waits_ = 0;
  bool pauses_;
  std::uint32_t seed_ = 0;
  console::KeyDecoder decoder_;
  console::Capabilities caps_ = console::XtermCapabilities();
  std::optional<console::Painted> shown_;
  std::deque<console::Key> keys_;
  std::vector<console::Key> given_;
  std::string broken_;
};

// The most a line holds, as the console promises, stated apart from the size of its buffer.
inline constexpr std::size_t kLongestLine = 126;

// The line that `keys` make up to their Enter: a character joins it while it holds fewer than
// kLongestLine, Backspace takes the last back, Esc empties it; pasted controls and keys with
// no character change nothing.
inline std::string TypedLine(const std::vector<console::Key>& keys) {
  std::string line;
  for (const console::Key& key : keys) {
    if (key.ch >= 0x20) {
      if (line.size() < kLongestLine) line.push_back(static_cast<char>(key.ch));
    } else if (key.ch == 0 || key.pasted) {
      continue;
    } else if (key.ch == console::kEnter) {
      break;
    } else if (key.ch == console::kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (key.ch == console::kEscape) {
      line.clear();
    }
  }
  return line;
}

struct LineResult {
  std::string broken;  // the first rule broken; empty when only accepted characters got through
  std::string line;    // the code page bytes of the line read
};

// Types `bytes` at the name prompt, then spends the rest on key waits; `pauses` as the keyboard's.
inline LineResult RunLine(std::string_view bytes, bool pauses = true) {
  LineResult result;
  const auto broken = [&](const char* what) {
    result.broken = what;
    return result;
  };
  DecodedKeyboard keyboard(bytes, pauses);
  console::Console con(keyboard);
  con.SetTextColour(14);
  con.SetBackground(1);
  con.ClearScreen();
  con.MoveCursor(27, 15);
  try {
    while (!con.AtLineEnd()) {
      const std::uint8_t ch = con.ReadInputChar();
      if (ch < 0x20) return broken("a control byte in the line");
      result.line.push_back(static_cast<char>(ch));
    }
    if (result.line.size() > kLongestLine) return broken("a line longer than the console takes");
    if (result.line != TypedLine(keyboard.given())) return broken("a line other than its keys make");
    for (int r = 1; r <= console::Screen::kRows; ++r) {
      for (int c = 1; c <= console::Screen::kColumns; ++c)
        if (con.screen().at(c, r).ch < 0x20) return broken("a control byte on the screen");
    }
    con.ReadInputChar();
    con.ReadInputChar();
    for (;;) con.GetKey();
  } catch (const console::ConsoleFailure& failure) {
    if (failure.code() != console::ConsoleFailure::kReadFailed)
      return broken("a failure other than the end of input");
  }
  result.broken = keyboard.broken();
  return result;
}

}  // namespace fuzz_support
