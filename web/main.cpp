// The web edition's entry: the page calls vidorazo_run once for each person analysed.
#include <emscripten.h>

#include "flow/play.h"
#include "numerology/person_record.h"
#include "reading/person_text.h"
#include "reading/plain_text.h"
#include "web/page_backend.h"

// clang-format off
EM_JS(void, vidorazo_report, (const char* what), {
  Module.page.report(UTF8ToString(what));
});
EM_JS(void, vidorazo_offer_reading, (const char* text, const char* name), {
  Module.page.reading(UTF8ToString(text), UTF8ToString(name));
});
// clang-format on

namespace {

// What vidorazo_run returns for a run the page stopped for a fresh one (page.mjs knows it).
constexpr int kStopped = -1;

}  // namespace

// Plays one run and returns its exit status. At the closing screen the page gets the run's
// reading as plain text, the same the program's --texto writes for that name and date, and the
// name as typed. A failure is told to the page, which stays usable for another run; a trap
// inside the wasm rejects the page's call instead.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run() {
  numerology::PersonRecord person{};
  const flow::Outcome outcome = flow::PlayRun([] { return web::OpenPage(); }, person);
  // Only the page ends a run from outside, and only to start a fresh one.
  if (outcome.ended) return kStopped;
  if (!outcome.failure.empty()) {
    vidorazo_report(outcome.failure.c_str());
  } else if (outcome.status == 0) {
    vidorazo_offer_reading(reading::PlainText(person).c_str(), reading::NameText(person).c_str());
  }
  return outcome.status;
}
