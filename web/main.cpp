// The web edition's entry: the page calls vidorazo_run once for each person analysed.
#include <emscripten.h>

#include <exception>

#include "console/console.h"
#include "flow/driver.h"
#include "web/page_backend.h"

// clang-format off
EM_JS(void, vidorazo_report, (const char* what), {
  Module.page.report(UTF8ToString(what));
});
// clang-format on

// Plays one run and returns its exit status. A C++ exception is told to the page, which stays
// usable for another run; a trap inside the wasm rejects the page's call instead.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run() {
  try {
    auto page = web::OpenPage();
    console::Console console(*page);
    return flow::RunAnalysis(console);
  } catch (const std::exception& error) {
    vidorazo_report(error.what());
    return 1;
  }
}
