#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "console/failure.h"
#include "console/key_table.h"
#include "console/scan_codes.h"
#include "terminal/terminfo_search.h"

namespace terminal {
namespace {

namespace scan = console::scan;

using console::Capabilities;

// What the program reads of the entry besides the renderer's strings taken as they are: the
// strings it fills in with numbers, and those its fallbacks and keypad use.
struct Given {
  bool rgb = false;  // direct colour: setaf reads a value from 8 up as 0xRRGGBB
  std::string cup, cuf, ech, ich, setaf, setab;
  std::string home, ed, smkx, rmkx;
};

// A capability and the member it fills: an int with its number, a bool with whether the entry
// has it in any form (RGB may come as a flag, a number or a string), a string with its text.
using Member = std::variant<int Capabilities::*, bool Capabilities::*, std::string Capabilities::*,
                            bool Given::*, std::string Given::*>;

struct Capability {
  const char* name;
  Member member;
  bool numbers = false;  // a string the program fills in with numbers: it must take no text
};

// Every capability the program reads, each once, when the entry is loaded.
constexpr Capability kCapabilities[] = {
    {"colors", &Capabilities::colors},
    {"bce", &Capabilities::bce},
    {"am", &Capabilities::am},
    {"xenl", &Capabilities::xenl},
    {"clear", &Capabilities::clear},
    {"sgr0", &Capabilities::sgr0},
    {"bold", &Capabilities::bold},
    {"el", &Capabilities::el},
    {"rmam", &Capabilities::rmam},
    {"smam", &Capabilities::smam},
    {"ich1", &Capabilities::ich1},
    {"smir", &Capabilities::smir},
    {"rmir", &Capabilities::rmir},
    {"RGB", &Given::rgb},
    {"cup", &Given::cup, true},
    {"cuf", &Given::cuf, true},
    {"ech", &Given::ech, true},
    {"ich", &Given::ich, true},
    {"setaf", &Given::setaf, true},
    {"setab", &Given::setab, true},
    {"home", &Given::home},
    {"ed", &Given::ed},
    {"smkx", &Given::smkx},
    {"rmkx", &Given::rmkx},
};
static_assert(std::ranges::all_of(kCapabilities, [](const Capability& c) {
  return !c.numbers || std::holds_alternative<std::string Given::*>(c.member);
}));

std::string Get(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(s);
}

// Nine parameters, as many as a string may name, so that one naming more than it is meant to
// reads zeros.
std::string Parameterised(const std::string& pattern, int a, int b = 0) {
  const char* s = tiparm(pattern.c_str(), a, b, 0, 0, 0, 0, 0, 0, 0);
  return s ? s : "";
}

// A parameterised string made once for each pair of parameters below the limits, the first
// time it is asked for: the renderer asks for the same moves frame after frame. Other
// parameters are made each time.
class Remembered {
 public:
  Remembered(std::string pattern, int a_limit, int b_limit)
      : pattern_(std::move(pattern)),
        a_limit_(a_limit),
        b_limit_(b_limit),
        made_(static_cast<std::size_t>(a_limit) * b_limit) {}

  const std::string& operator()(int a, int b) {
    if (a < 0 || a >= a_limit_ || b < 0 || b >= b_limit_) return other_ = Parameterised(pattern_, a, b);
    std::optional<std::string>& s = made_[static_cast<std::size_t>(a) * b_limit_ + b];
    if (!s) s = Parameterised(pattern_, a, b);
    return *s;
  }

 private:
  std::string pattern_;
  int a_limit_, b_limit_;
  std::vector<std::optional<std::string>> made_;
  std::string other_;
};

struct KeyName {
  const char* name;
  std::uint8_t scan;
};

// terminfo names of keys; kf13 to kf24 are Shift with F1 to F12, kf25 Ctrl, kf49 Alt.
constexpr KeyName kKeyNames[] = {
    {"kcuu1", scan::kUp.plain},     {"kcud1", scan::kDown.plain},   {"kcub1", scan::kLeft.plain},
    {"kcuf1", scan::kRight.plain},  {"khome", scan::kHome.plain},   {"kend", scan::kEnd.plain},
    {"kpp", scan::kPageUp.plain},   {"knp", scan::kPageDown.plain}, {"kich1", scan::kInsert.plain},
    {"kdch1", scan::kDelete.plain}, {"kcbt", scan::kBackTab.plain}, {"kUP5", scan::kUp.ctrl},
    {"kDN5", scan::kDown.ctrl},     {"kLFT5", scan::kLeft.ctrl},    {"kRIT5", scan::kRight.ctrl},
    {"kHOM5", scan::kHome.ctrl},    {"kEND5", scan::kEnd.ctrl},     {"kNXT5", scan::kPageDown.ctrl},
    {"kPRV5", scan::kPageUp.ctrl},  {"kIC5", scan::kInsert.ctrl},   {"kDC5", scan::kDelete.ctrl},
    {"kUP3", scan::kUp.alt},        {"kDN3", scan::kDown.alt},      {"kLFT3", scan::kLeft.alt},
    {"kRIT3", scan::kRight.alt},    {"kHOM3", scan::kHome.alt},     {"kEND3", scan::kEnd.alt},
    {"kPRV3", scan::kPageUp.alt},   {"kNXT3", scan::kPageDown.alt}, {"kIC3", scan::kInsert.alt},
    {"kDC3", scan::kDelete.alt},
};

// kf1 to kf60: F1 to F12 plain, with Shift, Ctrl, Ctrl-Shift (no PC code) and Alt.
std::uint8_t FunctionScan(int n) {
  const scan::Codes codes = scan::Function((n - 1) % 12 + 1);
  switch ((n - 1) / 12) {
    case 0: return codes.plain;
    case 1: return codes.shift;
    case 2: return codes.ctrl;
    case 4: return codes.alt;
    default: return 0;
  }
}

// Only strings that the decoder can meet whole: ESC [ ... or ESC O ... ending in a final byte.
bool Decodable(const std::string& s) {
  return s.size() >= 3 && s[0] == '\x1b' && (s[1] == '[' || s[1] == 'O') && s.back() >= 0x40 &&
         s.back() <= 0x7E && s != "\x1b[200~" && s != "\x1b[201~";
}

// Whether `s` is what a key of the numeric keypad sends in application mode: ESC O p for 0 ...
bool KeypadCode(const std::string& s) {
  return s.size() == 3 && s.compare(0, 2, "\x1bO") == 0 && console::keys::CharForKeypad(s[2]).has_value();
}

std::vector<std::pair<std::string, console::Key>> ReadKeys(bool keypad_application) {
  // Where smkx turns on the application keypad (ESC =), the keypad's codes are its digits and
  // signs, though the entry may list them as other keys (the VT100's F5 to F10 are keypad keys).
  const auto usable = [&](const std::string& s) {
    return Decodable(s) && !(keypad_application && KeypadCode(s));
  };
  std::vector<std::pair<std::string, console::Key>> out;
  for (const auto& [name, scan] : kKeyNames) {
    if (std::string s = Get(name); usable(s)) out.emplace_back(s, console::Key::Scan(scan));
  }
  for (int n = 1; n <= 60; ++n) {
    const std::string name = "kf" + std::to_string(n);
    if (std::string s = Get(name.c_str()); usable(s) && FunctionScan(n))
      out.emplace_back(s, console::Key::Scan(FunctionScan(n)));
  }
  return out;
}

// TERM, or a path, as a report may show it: printable, and short.
std::string Shown(const char* text, std::size_t longest = 40) {
  std::string shown;
  for (const char* c = text; c != nullptr && *c != '\0' && shown.size() < longest; ++c)
    shown += *c > ' ' && *c < 0x7F ? *c : '?';
  return shown;
}

[[noreturn]] void Refuse(const std::string& why) {
  throw console::ConsoleFailure(
      console::ConsoleFailure::kWriteFailed,
      "al abrir la pantalla: la terminal TERM=" + Shown(std::getenv("TERM")) + " " + why);
}

// Another terminal type for a report to suggest: never the one that is set.
std::string OtherTerm() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "xterm-256color" ? "TERM=xterm" : "TERM=xterm-256color";
}

// Deleting the entry also frees what tiparm keeps for it; so it lives as long as the strings
// made from it.
struct EntryDeleter {
  void operator()(TERMINAL* entry) const { del_curterm(entry); }
};

}  // namespace

struct Terminfo::Read {
  std::unique_ptr<TERMINAL, EntryDeleter> entry;  // current while its strings are made
  Capabilities caps;  // as the entry gives them; what is made from `given` is made when asked for
  Given given;
  std::vector<std::pair<std::string, console::Key>> keys;
};

namespace {

// Whether the entry has `name` as a flag, a number or a string.
bool Present(const char* name) {
  const char* s = tigetstr(name);
  return tigetflag(name) > 0 || tigetnum(name) > 0 ||
         (s != nullptr && s != reinterpret_cast<const char*>(-1));
}

template <typename Part, typename Value>
void Fill(Terminfo::Read& read, Value Part::*member, const char* name) {
  Part& part = [&]() -> Part& {
    if constexpr (std::is_same_v<Part, Given>) {
      return read.given;
    } else {
      return read.caps;
    }
  }();
  if constexpr (std::is_same_v<Value, int>) {
    part.*member = tigetnum(name);
  } else if constexpr (std::is_same_v<Value, bool>) {
    part.*member = Present(name);
  } else {
    part.*member = Get(name);
  }
}

// The table, read from the entry setupterm has made current, in one loop.
std::unique_ptr<const Terminfo::Read> ReadCurrent() {
  auto read = std::make_unique<Terminfo::Read>();
  read->entry.reset(cur_term);
  for (const Capability& c : kCapabilities)
    std::visit([&](auto member) { Fill(*read, member, c.name); }, c.member);
  read->keys = ReadKeys(read->given.smkx.find("\x1b=") != std::string::npos);
  return read;
}

// Why the entry cannot show the screen; empty when it can.
std::string Unusable(const Terminfo::Read& read) {
  if (read.given.cup.empty())
    return "no sabe situar el cursor; ejecute el programa en otra terminal, o ponga en TERM el nombre de la "
           "suya (por ejemplo, " +
           OtherTerm() + ")";
  for (const Capability& c : kCapabilities) {
    if (c.numbers && TakesText(read.given.*std::get<std::string Given::*>(c.member)))
      return std::string("tiene una descripción que no se puede usar (") + c.name +
             " pide un texto donde van números); ejecute el programa en otra terminal, o ponga en TERM "
             "el nombre de la suya (por ejemplo, " +
             OtherTerm() + ")";
  }
  return {};
}

// The entry TERM names, read; nullptr when TERM is unset or names none on this machine.
std::unique_ptr<const Terminfo::Read> Setup(int fd) {
  if (const std::string blocking = BlockingEntry(std::getenv("TERM")); !blocking.empty())
    Refuse("tiene una descripción que no es un archivo (" + Shown(blocking.c_str(), 120) +
           "); ponga en TERMINFO o en TERM otro valor (por ejemplo, " + OtherTerm() + ")");
  int error = 0;
  TERMINAL* const before = cur_term;
  if (setupterm(nullptr, fd, &error) != OK) {
    // A hardcopy or generic entry is refused but may have been made current all the same.
    if (cur_term != nullptr && cur_term != before) del_curterm(cur_term);
    if (error == 1) Refuse(Unusable(Terminfo::Read{}));  // a hardcopy terminal: no cup
    return nullptr;
  }
  auto read = ReadCurrent();
  if (const std::string why = Unusable(*read); !why.empty()) Refuse(why);
  return read;
}

// Past the padding ($<5>, $<2.5*/>) that starts at `at`; 0 when none does.
std::size_t PaddingEnd(std::string_view s, std::size_t at) {
  if (s.compare(at, 2, "$<") != 0) return 0;
  std::size_t end = at + 2;
  while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.')) ++end;
  if (end == at + 2) return 0;
  while (end < s.size() && (s[end] == '*' || s[end] == '/')) ++end;
  return end < s.size() && s[end] == '>' ? end + 1 : 0;
}

// A string of one parameter, a count of columns up to a row's, remembered as cup is; empty
// where the entry lacks it.
std::function<std::string(int)> CountOfColumns(const std::string& pattern) {
  if (pattern.empty()) return {};
  auto made = std::make_shared<Remembered>(pattern, console::Screen::kColumns + 1, 1);
  return [made](int n) { return (*made)(n, 0); };
}

// Where the entry lacks clear: the cursor home (home, or cup), then the screen erased from there
// (ed), or row by row (el); the cursor home alone when it cannot erase, and then every cell is
// written, as without bce.
void ClearFallback(const Given& given, Capabilities& caps) {
  if (!caps.clear.empty()) return;
  std::string home = given.home;
  if (home.empty()) home = caps.cup(0, 0);
  if (const std::string& ed = given.ed; !ed.empty()) {
    caps.clear = home + ed;
  } else if (caps.el.empty()) {
    caps.clear = home;
    caps.bce = false;
  } else {
    for (int row = console::Screen::kRows - 1; row > 0; --row) caps.clear += caps.cup(row, 0) + caps.el;
    caps.clear += home + caps.el;
  }
}

// Bright colour 8 to 15 as xterm-256color's setaf gives it, the palette's own colour; every
// terminal with a direct-colour entry knows these codes.
std::string BrightForeground(int colour) { return "\x1b[" + std::to_string(90 + colour - 8) + "m"; }

// Colours need both setaf and setab. A direct-colour entry (RGB) reads a setaf value from 8 up
// as 0xRRGGBB, so there the bright colours go as xterm-256color's; ich1 is ich of 1 where the
// entry has only ich.
void Fallbacks(const Given& given, Capabilities& caps) {
  ClearFallback(given, caps);
  if (caps.ich1.empty() && !given.ich.empty()) caps.ich1 = Parameterised(given.ich, 1);
  if (given.setaf.empty() || given.setab.empty()) caps.colors = 0;
  for (int c = 0; caps.colors >= 8 && c < 16 && c < caps.colors; ++c)
    caps.setaf[c] = given.rgb && c >= 8 ? BrightForeground(c) : Parameterised(given.setaf, c);
  for (int c = 0; caps.colors >= 8 && c < 8; ++c) caps.setab[c] = Parameterised(given.setab, c);
}

}  // namespace

bool TakesText(std::string_view s) {
  for (std::size_t at = s.find('%'); at != std::string_view::npos; at = s.find('%', at)) {
    std::size_t c = at + 1;
    if (c < s.size() && s[c] == ':') ++c;  // printf-style flags, width and precision: %:-5.2s
    while (c < s.size() && std::string_view("-+# .0123456789").find(s[c]) != std::string_view::npos) ++c;
    if (c < s.size() && (s[c] == 's' || s[c] == 'l')) return true;
    at = c + 1;  // past %%, %d, %p1 and the like
  }
  return false;
}

std::string WithoutPadding(std::string_view s) {
  std::string out;
  for (std::size_t at = 0; at < s.size();) {
    if (const std::size_t end = PaddingEnd(s, at)) {
      at = end;
    } else {
      out += s[at++];
    }
  }
  return out;
}

std::unique_ptr<Terminfo> Terminfo::Load(int fd) {
  auto read = Setup(fd);
  return read ? std::unique_ptr<Terminfo>(new Terminfo(std::move(read))) : nullptr;
}

Terminfo::Terminfo(std::unique_ptr<const Read> read) : read_(std::move(read)) {}

Terminfo::~Terminfo() = default;

console::Capabilities Terminfo::capabilities() const {
  set_curterm(read_->entry.get());
  const Given& given = read_->given;
  Capabilities caps = read_->caps;
  // Shared, as std::function copies what it holds; the program has a single thread.
  auto cup = std::make_shared<Remembered>(given.cup, console::Screen::kRows, console::Screen::kColumns);
  caps.cup = [cup](int r, int c) { return (*cup)(r, c); };
  caps.cuf = CountOfColumns(given.cuf);
  caps.ech = CountOfColumns(given.ech);
  Fallbacks(given, caps);
  return caps;
}

Terminfo::Keypad Terminfo::KeypadStrings() const { return Keypad{read_->given.smkx, read_->given.rmkx}; }

std::string Terminfo::ResetString() const { return read_->caps.sgr0; }

std::vector<std::pair<std::string, console::Key>> Terminfo::KeyStrings() const { return read_->keys; }

}  // namespace terminal
