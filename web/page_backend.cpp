#include "web/page_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/code_page.h"
#include "console/device.h"
#include "console/failure.h"
#include "web/key_events.h"
#include "web/told_text.h"

// The page's side of the seam (web/page/program.mjs): `glyphs` gives it the code page's 256
// glyphs as UTF-8, in byte order; `show` the rows that changed, each its number from 0 and its
// cells, two bytes each (code page byte, colour), and the 1-based cursor; `tell` what the run
// tells with the frames and waits that follow (web/told_text.h), when it changed; `nextInput` resolves
// with the keyboard's records queued since the last call (web/key_events.h), once there are
// any, or with null (-1 here) when the page wants the run stopped.
// clang-format off
EM_JS(void, vidorazo_glyphs, (const char* utf8, int length), {
  Module.page.glyphs(UTF8ToString(utf8, length));
});
EM_JS(void, vidorazo_show, (const std::uint8_t* cells, const std::uint8_t* rows, int count, int column, int row), {
  const changed = [];
  for (let i = 0; i < count; i++) {
    const at = cells + HEAPU8[rows + i] * 160;  // two bytes for each of 80 cells
    changed.push([HEAPU8[rows + i], HEAPU8.slice(at, at + 160)]);
  }
  Module.page.show(changed, column, row);
});
EM_JS(void, vidorazo_tell, (const char* text, int length), {
  Module.page.tell(UTF8ToString(text, length));
});
EM_ASYNC_JS(int, vidorazo_next_input, (char* buffer, int capacity), {
  const bytes = await Module.page.nextInput(capacity);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// clang-format on

namespace web {
namespace {

using console::Screen;

constexpr int kCells = Screen::kColumns * Screen::kRows;
constexpr std::size_t kRowBytes = 2 * Screen::kColumns;
static_assert(kRowBytes == 160, "a row as vidorazo_show reads it");
void GiveGlyphs() {
  const std::string text = cp437::AllGlyphsUtf8();
  vidorazo_glyphs(text.data(), static_cast<int>(text.size()));
}

// The page as the device's display, always exactly the console's size, and its input.
class PageIo final : public console::Io<console::CellDisplay> {
 public:
  PageIo() { GiveGlyphs(); }

  void Tell(const console::Told& told) override {
    std::string text = ToldText(told.words, told.wait, told.run);
    if (text == told_) return;
    told_ = std::move(text);
    vidorazo_tell(told_.data(), static_cast<int>(told_.size()));
  }

 private:
  void Draw(const Screen& screen, const console::CellChange& change) override {
    std::array<std::uint8_t, Screen::kRows> rows{};
    int count = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (!change.row_changed(row)) continue;
      rows[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(row - 1);
      auto at = static_cast<std::size_t>(row - 1) * kRowBytes;
      for (int column = 1; column <= Screen::kColumns; ++column) {
        const console::Cell& cell = screen.at(column, row);
        cells_[at++] = cell.ch;
        cells_[at++] = cell.colour;
      }
    }
    vidorazo_show(cells_.data(), rows.data(), count, screen.cursor_column(), screen.cursor_row());
  }

  Event Await(std::vector<console::Key>& keys) override {
    std::array<char, 4096> records{};
    const int n = vidorazo_next_input(records.data(), static_cast<int>(records.size()));
    if (n < 0) throw console::RunEnded(console::Ending{console::Ending::Cause::kRestarted});
    AppendInput(std::string_view(records.data(), static_cast<std::size_t>(n)), keys);
    return Event::kKeysOnly;  // the page is always the console's size
  }

  std::array<std::uint8_t, 2 * kCells> cells_{};
  std::string told_;  // as the page was last told it
};

}  // namespace

std::unique_ptr<console::Backend> OpenPage() {
  return std::make_unique<console::Device>(std::make_unique<PageIo>());
}

}  // namespace web
