#include "web/page_backend.h"

#include <emscripten.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend_state.h"
#include "console/key_decoder.h"
#include "console/xterm.h"

// The page's side of the seam (page.mjs): `show` writes terminal bytes, `nextInput` resolves
// with the keyboard bytes queued since the last call, or with none once `timeout_ms` has passed
// (never, when it is negative), or with null (-1 here) when the page wants the run stopped.
// clang-format off
EM_JS(void, vidorazo_show, (const char* bytes, int length), {
  Module.page.show(HEAPU8.slice(bytes, bytes + length));
});
EM_ASYNC_JS(int, vidorazo_next_input, (char* buffer, int capacity, int timeout_ms), {
  const bytes = await Module.page.nextInput(capacity, timeout_ms);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// clang-format on

namespace web {
namespace {

// The page's terminal is always exactly the console's size.
constexpr console::WindowSize kTerminalSize{console::Screen::kRows, console::Screen::kColumns};

void Write(std::string_view bytes) {
  if (!bytes.empty()) vidorazo_show(bytes.data(), static_cast<int>(bytes.size()));
}

class PageBackend final : public console::Backend {
 public:
  PageBackend() { Write(console::kPasteOn); }

  void Show(const console::Screen& screen) override { Write(state_.Frame(screen, kTerminalSize, caps_)); }

  console::Key WaitKey(const console::Screen& screen) override {
    for (;;) {
      Show(screen);
      if (const auto key = state_.TakeKey()) return *key;
      AwaitInput();
    }
  }

 private:
  void AwaitInput() {
    std::array<char, 4096> bytes{};
    const int n = vidorazo_next_input(bytes.data(), static_cast<int>(bytes.size()), decoder_.TimeoutMs());
    if (n < 0) throw RunStopped{};
    std::vector<console::Key> keys;
    if (n == 0) {
      decoder_.Timeout(keys);
    } else {
      decoder_.Feed(std::string_view(bytes.data(), static_cast<std::size_t>(n)), keys);
    }
    state_.AddKeys(keys);
  }

  const console::Capabilities caps_ = console::XtermCapabilities();
  console::BackendState state_;
  console::KeyDecoder decoder_;
};

}  // namespace

std::unique_ptr<console::Backend> OpenPage() { return std::make_unique<PageBackend>(); }

}  // namespace web
