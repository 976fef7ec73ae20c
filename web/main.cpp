// The web edition's entry: the page calls vidorazo_run once for each person analysed.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/code_page.h"
#include "console/console.h"
#include "flow/driver.h"
#include "numerology/person_record.h"
#include "reading/couple_text.h"
#include "reading/person_text.h"
#include "reading/plain_text.h"
#include "web/page_backend.h"

// clang-format off
EM_JS(void, vidorazo_report, (const char* what), {
  Module.page.report(UTF8ToString(what));
});
EM_JS(void, vidorazo_keep_reading, (const char* text, const char* name, const char* first), {
  Module.page.reading(UTF8ToString(text), UTF8ToString(name), UTF8ToString(first));
});
// clang-format on

namespace {

// What vidorazo_run returns when the page stopped the run for a fresh one (page.mjs knows it).
constexpr int kStopped = -1;

// The code page bytes of a UTF-8 name; what has no cell is left out.
std::vector<std::uint8_t> CodePageBytes(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto cp = cp437::DecodeUtf8(utf8, at);
    if (!cp) ++at;
    if (const auto byte = cp ? cp437::ByteFor(*cp) : std::nullopt) bytes.push_back(*byte);
  }
  return bytes;
}

// Plays one run of `play` and returns its exit status, telling the page of a failure.
template <typename Play>
int PlayOnPage(Play&& play) {
  try {
    auto page = web::OpenPage();
    console::Console console(*page);
    return play(console);
  } catch (const web::RunStopped&) {
    return kStopped;
  } catch (const std::exception& error) {
    vidorazo_report(error.what());
    return 1;
  }
}

}  // namespace

// Plays one run and returns its exit status. At the closing screen the page gets the run's
// reading as plain text, the same the program's --texto writes for that name and date, and the
// name as typed. A C++ exception is told to the page, which stays usable for another run; a
// trap inside the wasm rejects the page's call instead.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run() {
  return PlayOnPage([](console::Console& console) {
    numerology::PersonRecord person{};
    const int status = flow::RunAnalysis(console, person);
    const std::string name = reading::NameText(person);
    if (status == 0) vidorazo_keep_reading(reading::PlainText(person).c_str(), name.c_str(), name.c_str());
    return status;
  });
}

// The couple's run, with `first_name` (UTF-8) already typed as the first person's; at its
// closing screen the page gets the text vidorazo --pareja writes for the two names.
extern "C" EMSCRIPTEN_KEEPALIVE int vidorazo_run_couple(const char* first_name) {
  // Copied before the first key wait: the caller's string lives on a stack the wait unwinds.
  const std::vector<std::uint8_t> typed = CodePageBytes(first_name);
  return PlayOnPage([&typed](console::Console& console) {
    pages::Couple couple{};
    console.TypeAhead(typed);
    const int status = flow::RunCouple(console, couple);
    const std::string first = reading::NameText(couple.first);
    const std::string both = "pareja " + first + " " + reading::NameText(couple.second);
    if (status == 0)
      vidorazo_keep_reading(reading::CouplePlainText(couple).c_str(), both.c_str(), first.c_str());
    return status;
  });
}
