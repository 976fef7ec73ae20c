/*
 * Turns page writes into screen cells and words, and backend keys into key codes or a buffered
 * line stream. Text and numbers pass through Put, which updates words and screen together. Before
 * blocking for a key or line, the backend is told the current words and wait.
 */
#include "console/console.h"

#include <algorithm>
#include <span>

namespace console {

void Console::ClearScreen() {
  screen_.Clear();
  words_.Clear();
  wait_ = Wait{};
}

void Console::WriteText(const cp437::Text& text) {
  text.ForEachByte([this](std::uint8_t b) { Put(b); });
}

void Console::WriteNumber(int value) {
  if (value < 0) Put('-');
  // Digits from a non-negative magnitude, so the most negative int needs no special case.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  // Ten digits hold the largest magnitude, 2147483648; 407 is stored as 7, 0, 4 and written
  // backwards.
  std::array<std::uint8_t, 10> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<std::uint8_t>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) Put(digits[--count]);
}

std::uint8_t Console::GetKey() {
  if (waiting_scan_) {
    const std::uint8_t scan = *waiting_scan_;
    waiting_scan_.reset();
    return scan;
  }
  Tell();
  Key key;
  do {
    key = backend_.WaitKey(screen_);
  } while (key.pasted);  // pasted text never passes a page
  // The scan code is held for the next call, which returns it without waiting.
  if (key.ch == 0) waiting_scan_ = key.scan;
  return key.ch;
}

void Console::FillStream() {
  waiting_scan_.reset();  // a line read drops the code a key wait left behind
  LineBuffer line = ahead_;
  wait_.kind = Wait::Kind::kLine;
  wait_.column = screen_.cursor_column();
  wait_.row = screen_.cursor_row();
  Tell();
  const std::size_t length = ReadEditedLine(screen_, backend_, line, ahead_length_);
  ahead_length_ = 0;
  // Needs the field position still in wait_, so it precedes the reset.
  words_.Typed(wait_.column, wait_.row, std::span(line).first(length));
  wait_ = Wait{};
  std::copy_n(line.begin(), length, stream_.begin());
  stream_[length] = '\r';
  stream_[length + 1] = '\n';
  stream_at_ = 0;
  // A 3-character line ends at 5, counting both terminators.
  stream_end_ = length + 2;
}

std::uint8_t Console::ReadInputChar() {
  if (stream_at_ == stream_end_) FillStream();
  return stream_[stream_at_++];
}

void Console::TypeAhead(std::span<const std::uint8_t> text) {
  ahead_length_ = std::min(text.size(), ahead_.size());
  std::copy_n(text.begin(), ahead_length_, ahead_.begin());
}

// Peeks without consuming, but blocks for a new line when the stream is used up.
bool Console::AtLineEnd() {
  if (stream_at_ == stream_end_) FillStream();
  return stream_[stream_at_] == '\r';
}

}  // namespace console
