// The web edition's entry: the page calls vidorazo_run once for each person analysed, or
// vidorazo_run_couple for a couple.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "console/console.h"
#include "flow/driver.h"
#include "flow/play.h"
#include "numerology/person_record.h"
#include "reading/couple_text.h"
#include "reading/person_text.h"
#include "reading/plain_text.h"
#include "web/page_backend.h"

// clang-format off
EM_JS(void, vidorazo_report, (const char* what), {
  Module.page.report(UTF8ToString(what));
});
EM_JS(void, vidorazo_offer_reading, (const char* text, const char* name, const char* first), {
  Module.page.reading(UTF8ToString(text), UTF8ToString(name), UTF8ToString(first));
});
// clang-format on

namespace {

// What vidorazo_run returns for a run the page stopped for a fresh one (page.mjs knows it).
constexpr int kStopped = -1;

// Plays `run` on the page and returns its exit status; a failure is told to the page, which
// stays usable for another run, and a trap inside the wasm rejects the page's call instead.
// `offer` runs once the closing screen stands.
template <typename Offer>
int PlayOnPage(const flow::Run& run, Offer&& offer) {
  const flow::Outcome outcome = flow::PlayRun([] { return web::OpenPage(); }, run);
  // Only the page ends a run from outside, and only to start a fresh one.
  if (outcome.ended) return kStopped;
  if (!outcome.failure.empty()) {
    vidorazo_report(outcome.failure.c_str());
  } else if (outcome.status == 0) {
    offer();
  }
  return outcome.status;
}

}  // namespace

// One person's run. At the closing screen the page gets the run's reading as plain text, the
// same the program's --texto writes for that name and date, and the name as typed.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run() {
  numerology::PersonRecord person{};
  return PlayOnPage([&person](console::Console& console) { return flow::RunAnalysis(console, person); },
                    [&person] {
                      const std::string name = reading::NameText(person);
                      vidorazo_offer_reading(reading::PlainText(person).c_str(), name.c_str(), name.c_str());
                    });
}

// The couple's run, with `first_name` (UTF-8) already typed as the first person's; at its
// closing screen the page gets the text vidorazo --pareja writes for the two names.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run_couple(const char* first_name) {
  // Copied before the first key wait: the caller's string lives on a stack the wait unwinds.
  const std::vector<std::uint8_t> typed = cp437::BytesOf(first_name);
  numerology::Couple couple{};
  return PlayOnPage(
      [&](console::Console& console) {
        console.TypeAhead(typed);
        return flow::RunCouple(console, couple);
      },
      [&couple] {
        const std::string first = reading::NameText(couple.first);
        const std::string both = "pareja " + first + " " + reading::NameText(couple.second);
        vidorazo_offer_reading(reading::CouplePlainText(couple).c_str(), both.c_str(), first.c_str());
      });
}
