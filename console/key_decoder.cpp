#include "console/key_decoder.h"

#include <algorithm>
#include <array>

#include "console/code_page.h"
#include "console/key_table.h"

namespace console {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
// Longer parameter strings are no key of ours; they are still read to their end and dropped.
constexpr std::size_t kMaxSequence = 16;

bool IsParameterOrIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numeric parameters of "1;5" or ";2"; an empty one is 1, huge ones saturate.
std::vector<int> Parameters(std::string_view s) {
  std::vector<int> out{0};
  bool digits = false;
  for (char c : s) {
    if (c == ';') {
      if (!digits) out.back() = 1;
      out.push_back(0);
      digits = false;
    } else if (c >= '0' && c <= '9') {
      out.back() = std::min(out.back() * 10 + (c - '0'), 100000);
      digits = true;
    } else {
      return {};  // sub-parameters and private forms name no key we know
    }
  }
  if (!digits) out.back() = 1;
  return out;
}

std::size_t Utf8Length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Finals that carry their modifier in old rxvt forms: ESC [ 5 ^ is Ctrl-PgUp.
keys::Modifier NumberFinalModifier(std::uint8_t final, const std::vector<int>& p) {
  switch (final) {
    case '$': return keys::Modifier::kShift;
    case '^':
    case '@': return keys::Modifier::kCtrl;
    default: return keys::FromXtermParameter(p.size() > 1 ? p[1] : 1);
  }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::vector<Key>& out) {
  for (char c : bytes) Byte(static_cast<std::uint8_t>(c), out);
}

int KeyDecoder::TimeoutMs() const {
  if (state_ != State::kGround && state_ != State::kUtf8) return kEscapeWaitMs;
  return pasting_ ? kPasteWaitMs : -1;
}

void KeyDecoder::Timeout(std::vector<Key>& out) {
  if (state_ == State::kEscape) {
    state_ = State::kGround;
    Emit(Key::Char(kEscape), out);
  } else if (state_ != State::kGround && state_ != State::kUtf8) {
    state_ = State::kGround;  // an unfinished sequence is dropped, never shown
  } else if (pasting_) {
    pasting_ = false;  // a paste whose end marker never came must not swallow the keyboard
  }
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<Key>& out) {
  switch (state_) {
    case State::kGround: return Ground(b, out);
    case State::kEscape: return Escape(b, out);
    case State::kCsi:
    case State::kSs3: return Sequence(b, out);
    case State::kLinuxFunction: return LinuxFunction(b, out);
    case State::kUtf8: return Utf8(b, out);
  }
}

void KeyDecoder::Ground(std::uint8_t b, std::vector<Key>& out) {
  if (b == kEsc) {
    state_ = State::kEscape;
  } else if (b == 0) {
    Emit(Key::Scan(3), out);  // Ctrl-2 on the PC
  } else if (b == '\r' || b == '\n') {
    Emit(Key::Char(kEnter), out);
  } else if (b == 0x7F || b == 0x08) {
    Emit(Key::Char(kBackspace), out);
  } else if (b < 0x80) {
    Emit(Key::Char(b), out);
  } else if ((utf8_length_ = Utf8Length(b)) != 0) {
    sequence_.assign(1, static_cast<char>(b));
    state_ = State::kUtf8;
  }  // a stray continuation byte or an 8-bit control is dropped
}

// Only ESC [ and ESC O begin a sequence. The program asks the terminal nothing, so no string
// answers it: ESC P, ESC X, ESC ], ESC ^ and ESC _ are Alt keys like any other.
void KeyDecoder::Escape(std::uint8_t b, std::vector<Key>& out) {
  sequence_.clear();
  overlong_ = false;
  switch (b) {
    case '[': state_ = State::kCsi; return;
    case 'O': state_ = State::kSs3; return;
    case kEsc: Emit(Key::Char(kEscape), out); return;  // the second ESC may begin a sequence
    default: break;
  }
  state_ = State::kGround;
  if (const auto scan = keys::ScanForAlt(b)) return Emit(Key::Scan(*scan), out);
  Emit(Key::Char(kEscape), out);
  Ground(b, out);
}

void KeyDecoder::Sequence(std::uint8_t b, std::vector<Key>& out) {
  if (state_ == State::kCsi && b == '[' && sequence_.empty()) {
    state_ = State::kLinuxFunction;
  } else if (b == '$' && state_ == State::kCsi && !overlong_ && IsNumber(sequence_)) {
    state_ = State::kGround;
    FinishCsi(b, out);  // rxvt ends Shift forms with '$', outside the usual final bytes
  } else if (IsParameterOrIntermediate(b)) {
    if (sequence_.size() < kMaxSequence) {
      sequence_.push_back(static_cast<char>(b));
    } else {
      overlong_ = true;
    }
  } else if (IsFinal(b)) {
    const State was = state_;
    state_ = State::kGround;
    if (overlong_) return;
    if (was == State::kCsi) return FinishCsi(b, out);
    FinishSs3(b, out);
  } else {
    Abandon(b, out);
  }
}

void KeyDecoder::LinuxFunction(std::uint8_t b, std::vector<Key>& out) {
  state_ = State::kGround;
  if (!IsFinal(b)) return Abandon(b, out);
  if (const auto scan = keys::ScanForLinuxFunction(static_cast<char>(b))) Emit(Key::Scan(*scan), out);
}

void KeyDecoder::Utf8(std::uint8_t b, std::vector<Key>& out) {
  if ((b & 0xC0) != 0x80) {
    state_ = State::kGround;  // the character broke off: drop it, the byte starts anew
    return Ground(b, out);
  }
  sequence_.push_back(static_cast<char>(b));
  if (sequence_.size() < utf8_length_) return;
  state_ = State::kGround;
  std::size_t at = 0;
  const auto cp = cp437::DecodeUtf8(sequence_, at);
  if (!cp) return;  // overlong forms and surrogates
  if (const auto byte = cp437::ByteFor(*cp)) Emit(Key::Char(*byte), out);
}

void KeyDecoder::FinishCsi(std::uint8_t final, std::vector<Key>& out) {
  if (final == '~' && sequence_ == "200") {
    pasting_ = true;
    return;
  }
  if (final == '~' && sequence_ == "201") {
    pasting_ = false;
    return;
  }
  if (FromExtra('[', final, out)) return;
  const std::vector<int> p = Parameters(sequence_);
  if (p.empty()) return;
  std::optional<std::uint8_t> scan;
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    scan = keys::ScanForNumber(p[0], NumberFinalModifier(final, p));
  } else if (final >= 'a' && final <= 'd' && p.size() == 1) {
    scan = keys::ScanForLetter(static_cast<char>(final - 'a' + 'A'), keys::Modifier::kShift);
  } else if (p[0] == 1) {
    scan = keys::ScanForLetter(static_cast<char>(final), keys::FromXtermParameter(p.size() > 1 ? p[1] : 1));
  }
  if (scan) Emit(Key::Scan(*scan), out);
}

void KeyDecoder::FinishSs3(std::uint8_t final, std::vector<Key>& out) {
  if (FromExtra('O', final, out)) return;
  const std::vector<int> p = Parameters(sequence_);
  if (p.empty()) return;
  const keys::Modifier modifier = keys::FromXtermParameter(sequence_.empty() ? 1 : p.back());
  std::optional<std::uint8_t> scan;
  if (final >= 'a' && final <= 'd') {
    scan = keys::ScanForLetter(static_cast<char>(final - 'a' + 'A'), keys::Modifier::kCtrl);
  } else if (const auto ch = keys::CharForKeypad(static_cast<char>(final)); ch && sequence_.empty()) {
    return Emit(Key::Char(*ch), out);
  } else {
    scan = keys::ScanForLetter(static_cast<char>(final), modifier);
  }
  if (scan) Emit(Key::Scan(*scan), out);
}

bool KeyDecoder::FromExtra(char introducer, std::uint8_t final, std::vector<Key>& out) {
  if (extra_.empty()) return false;
  std::string whole{static_cast<char>(kEsc), introducer};
  whole += sequence_;
  whole.push_back(static_cast<char>(final));
  const auto it = std::find_if(extra_.begin(), extra_.end(), [&](const auto& e) { return e.first == whole; });
  if (it == extra_.end()) return false;
  Emit(it->second, out);
  return true;
}

void KeyDecoder::Abandon(std::uint8_t b, std::vector<Key>& out) {
  state_ = State::kGround;  // a control byte inside a sequence ends it unfinished
  Ground(b, out);
}

void KeyDecoder::Emit(Key key, std::vector<Key>& out) const {
  if (pasting_) {
    if (key.ch < 0x20) return;  // a paste is text: no Enter, Backspace, Esc or command key
    key.pasted = true;
  }
  out.push_back(key);
}

}  // namespace console
