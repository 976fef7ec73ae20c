// The console operations every page uses: writes into the cell model, keys and the input
// stream from a backend; and what the screen says in words and what the run waits for, which
// the pages tell as they write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "console/backend.h"
#include "console/code_page.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "console/wait.h"
#include "console/words.h"

namespace console {

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  const Screen& screen() const { return screen_; }

  const Words& words() const { return words_; }
  const Wait& wait() const { return wait_; }
  RunKind run() const { return run_; }

  // A new screen: no words, and its key waits pass it.
  void ClearScreen();
  void MoveCursor(int column, int row) { screen_.MoveCursor(column, row); }
  void SetTextColour(int foreground) { screen_.SetForeground(foreground); }
  void SetBackground(int background) { screen_.SetBackground(background); }
  void WriteText(const cp437::Text& text);
  void WriteChar(std::uint8_t ch) { Put(ch); }
  void WriteNumber(int value);
  void EndLine() { screen_.NewLine(); }

  // The words written from BeginWords to EndWords are one block of the screen's words
  // (Words::Begin); NextCell starts a table's next cell.
  void BeginWords(WordBlock::Kind kind, int columns = 0) { words_.Begin(kind, columns); }
  void NextCell() { words_.NextCell(); }
  void EndWords() { words_.End(); }
  // Whatever is written inside `area` until the screen is cleared is one block (Words::Claim).
  void ClaimWords(WordBlock::Kind kind, Area area) { words_.Claim(kind, area); }

  // What the waits from here on are for, until the next line is read or the screen cleared; a
  // line's field is where the cursor stands when it starts.
  void Expect(const Wait& wait) { wait_ = wait; }
  void SetRun(RunKind run) { run_ = run; }

  // One key, not echoed. A key without a character gives 0, then its scan code.
  std::uint8_t GetKey();

  // The input stream of typed lines, each followed by carriage return and line feed.
  std::uint8_t ReadInputChar();
  bool AtLineEnd();
  // The next line read starts with `text` (code page bytes) already typed: echoed when it is
  // read, and edited as if typed. What the line editor would not take is left out, and what
  // goes past a line's length.
  void TypeAhead(std::span<const std::uint8_t> text);

  // Puts everything written so far on the display.
  void Flush() {
    Tell();
    backend_.Show(screen_);
  }

 private:
  void FillStream();
  void Tell() { backend_.Tell({words_, wait_, run_}); }
  void Put(std::uint8_t ch) {
    words_.Put(screen_.cursor_column(), screen_.cursor_row(), ch);
    screen_.Put(ch);
  }

  Backend& backend_;
  Screen screen_;
  Words words_;
  Wait wait_;
  RunKind run_ = RunKind::kOnePerson;
  std::optional<std::uint8_t> waiting_scan_;
  std::array<std::uint8_t, kMaxLineLength + 2> stream_{};
  std::size_t stream_at_ = 0;
  std::size_t stream_end_ = 0;
  LineBuffer ahead_{};
  std::size_t ahead_length_ = 0;
};

// A block of the screen's words from its making to its end (Console::BeginWords).
class Said {
 public:
  explicit Said(Console& console, WordBlock::Kind kind = WordBlock::Kind::kParagraph, int columns = 0)
      : console_(console) {
    console.BeginWords(kind, columns);
  }
  ~Said() { console_.EndWords(); }
  Said(const Said&) = delete;
  Said& operator=(const Said&) = delete;

 private:
  Console& console_;
};

}  // namespace console
