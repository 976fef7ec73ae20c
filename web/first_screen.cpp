// Writes the run's first screen, 25 rows of UTF-8, to the file named by its argument: the page
// carries its words in its HTML, readable before the program has loaded.
#include <cstdio>
#include <string>

#include "console/backend.h"
#include "console/code_page.h"
#include "console/console.h"
#include "flow/driver.h"

namespace {

struct Shown {};

// Keeps the screen at the run's first key wait, and ends the run there.
class FirstScreen : public console::Backend {
 public:
  void Show(const console::Screen& /*screen*/) override {}
  console::Key WaitKey(const console::Screen& screen) override {
    for (int row = 1; row <= console::Screen::kRows; ++row) {
      for (int column = 1; column <= console::Screen::kColumns; ++column)
        cp437::AppendUtf8(screen.at(column, row).ch, rows_);
      rows_.push_back('\n');
    }
    throw Shown{};
  }
  const std::string& rows() const { return rows_; }

 private:
  std::string rows_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: first_screen FILE\n");
    return 2;
  }
  FirstScreen backend;
  try {
    console::Console console(backend);
    flow::RunAnalysis(console);
  } catch (const Shown&) {
  }
  const std::string& text = backend.rows();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  const bool written = !text.empty() && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}
