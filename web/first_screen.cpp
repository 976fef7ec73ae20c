// Writes the words the run tells of its first screen (web/told_text.h) to the file named by its
// first argument: the page carries them in its HTML, readable before the program has loaded.
// With a second, it also writes there the screen's cells as a module of the page's script, which
// draws them while the program loads; the run's own first frame then changes nothing.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/code_page.h"
#include "console/console.h"
#include "flow/driver.h"
#include "web/told_text.h"

namespace {

struct Shown {};

// One character of a JavaScript string literal: printable ASCII as it is, all else escaped.
void AppendJsByte(std::uint8_t b, std::string& out) {
  if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\') {
    out.push_back(static_cast<char>(b));
    return;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\x";
  out.push_back(kHex[b >> 4U]);
  out.push_back(kHex[b & 15U]);
}

// The frame as the page's first_frame.mjs: the glyphs of the bytes the screen holds (a blank
// for every other byte, which the program's table fills in), each cell's byte then colour as a
// character each, and the cursor, as the program hands them to the page.
std::string FrameModule(const console::Screen& screen) {
  std::array<bool, 256> used{};
  std::string cells;
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    for (int column = 1; column <= console::Screen::kColumns; ++column) {
      const console::Cell& cell = screen.at(column, row);
      used[cell.ch] = true;
      AppendJsByte(cell.ch, cells);
      AppendJsByte(cell.colour, cells);
    }
  }
  std::string glyphs;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (!used[byte]) {
      glyphs.push_back(' ');
    } else if (byte == '"' || byte == '\\') {
      AppendJsByte(byte, glyphs);
    } else {
      cp437::AppendUtf8(byte, glyphs);
    }
  }
  return "// The run's first frame, written by web/first_screen.cpp.\n"
         "export const FIRST_FRAME = {\n  glyphs: \"" +
         glyphs + "\",\n  cells: \"" + cells + "\",\n  cursor: [" + std::to_string(screen.cursor_column()) +
         ", " + std::to_string(screen.cursor_row()) + "],\n};\n";
}

bool WriteFile(const char* path, const std::string& text) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  const bool written = !text.empty() && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

// Keeps the screen at the run's first key wait, and ends the run there.
class FirstScreen : public console::Backend {
 public:
  void Show(const console::Screen& /*screen*/) override {}
  console::Key WaitKey(const console::Screen& screen) override {
    frame_ = FrameModule(screen);
    throw Shown{};
  }
  const std::string& frame() const { return frame_; }

 private:
  std::string frame_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: first_screen WORDS [MODULE]\n");
    return 2;
  }
  FirstScreen backend;
  console::Console console(backend);
  try {
    flow::RunAnalysis(console);
  } catch (const Shown&) {
  }
  if (!WriteFile(argv[1], web::WordsText(console.words()))) return 1;
  return argc == 2 || WriteFile(argv[2], backend.frame()) ? 0 : 1;
}
