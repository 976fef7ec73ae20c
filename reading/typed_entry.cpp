#include "reading/typed_entry.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/key_decoder.h"
#include "flow/entry.h"
#include "numerology/name_tallies.h"
#include "pages/analysis_pages.h"
#include "pages/run.h"

namespace reading {
namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Appends the keys of `text` typed as one line and ended by Enter.
void AddTypedLine(std::string_view text, std::vector<console::Key>& keys) {
  std::string printable;
  for (char c : text)
    if (!IsControl(c)) printable.push_back(c);
  console::KeyDecoder decoder;
  decoder.Feed(printable, keys);
  decoder.Feed("\r", keys);  // Enter; it also drops a character cut short at the end
}

// A keyboard that types the given keys, then answers every further line with Enter alone.
class TypedLines : public console::Backend {
 public:
  explicit TypedLines(std::vector<console::Key> keys) : keys_(std::move(keys)) {}
  void Show(const console::Screen& /*screen*/) override {}
  console::Key WaitKey(const console::Screen& /*screen*/) override {
    if (next_ == keys_.size()) return console::Key::Char(console::kEnter);
    return keys_[next_++];
  }

 private:
  std::vector<console::Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace

numerology::PersonRecord EnterAsTyped(std::string_view name, std::string_view date) {
  std::vector<console::Key> keys;
  AddTypedLine(name, keys);
  AddTypedLine(date, keys);
  TypedLines keyboard(std::move(keys));
  console::Console console(keyboard);
  numerology::PersonRecord person{};
  pages::Run run{console, person};
  numerology::ResetPerson(person);
  flow::AskNameAndDate(run);
  return person;
}

numerology::PersonRecord WorkOut(std::string_view name, std::string_view date) {
  numerology::PersonRecord person = EnterAsTyped(name, date);
  for (const pages::AnalysisPage& page : pages::AnalysisPages()) pages::StoreNumber(page, person);
  return person;
}

numerology::PersonRecord TallyName(std::string_view name) {
  numerology::PersonRecord person = EnterAsTyped(name, {});
  numerology::NameNumber(person);
  return person;
}

}  // namespace reading
