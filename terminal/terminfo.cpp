#include "terminal/terminfo.h"

#include <curses.h>
#include <sys/stat.h>
#include <term.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "console/failure.h"
#include "console/key_table.h"
#include "console/scan_codes.h"

namespace terminal {
namespace {

namespace scan = console::scan;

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

// Something that is neither a file nor a folder, such as a FIFO, whose open would block for ever.
bool Blocking(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// Where a place ncurses looks for the entry `term` holds something that would block its open;
// empty when none does. The places: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS and the system's
// folders, each by the name's first letter or its hexadecimal code. A folder where the file
// would be is passed over, as ncurses passes it over.
std::string BlockingEntry(const char* term) {
  if (term == nullptr || *term == '\0' || std::strchr(term, '/') != nullptr) return {};
  std::vector<std::string> dirs;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo != nullptr && *terminfo != '\0') {
    if (Blocking(terminfo)) return terminfo;
    dirs.emplace_back(terminfo);
  }
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t colon = rest.find(':');
      if (colon != 0) dirs.emplace_back(rest.substr(0, colon));
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
  }
  for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"})
    dirs.emplace_back(system);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& dir : dirs) {
    for (const std::string& letter : {std::string(1, term[0]), std::string(hex)}) {
      std::string path = dir;
      path += '/';
      path += letter;
      path += '/';
      path += term;
      if (Blocking(path)) return path;
    }
  }
  return {};
}

// Another terminal type for a report to suggest: never the one that is set.
std::string OtherTerm() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "xterm-256color" ? "TERM=xterm" : "TERM=xterm-256color";
}

// The entry TERM names, or nullptr when TERM is unset or names none on this machine.
TERMINAL* Setup(int fd) {
  const std::string no_cursor =
      "no sabe situar el cursor; ejecute el programa en otra terminal, o ponga en TERM el nombre de la "
      "suya (por ejemplo, " +
      OtherTerm() + ")";
  if (const std::string blocking = BlockingEntry(std::getenv("TERM")); !blocking.empty())
    Refuse("tiene una descripción que no es un archivo (" + Shown(blocking.c_str(), 120) +
           "); ponga en TERMINFO o en TERM otro valor (por ejemplo, " + OtherTerm() + ")");
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) {
    if (error == 1) Refuse(no_cursor);  // a hardcopy terminal
    return nullptr;
  }
  if (Get("cup").empty()) {
    del_curterm(cur_term);
    Refuse(no_cursor);
  }
  for (const char* name : {"cup", "cuf", "ech", "ich", "setaf", "setab"}) {
    if (TakesText(Get(name))) {
      del_curterm(cur_term);
      Refuse(std::string("tiene una descripción que no se puede usar (") + name +
             " pide un texto donde van números); ejecute el programa en otra terminal, o ponga en TERM "
             "el nombre de la suya (por ejemplo, " +
             OtherTerm() + ")");
    }
  }
  return cur_term;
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

// A direct-colour entry (the RGB capability) reads a setaf value of 8 and above as 0xRRGGBB:
// handed a palette index it would draw the bright colours near black.
bool DirectColour() {
  const char* s = tigetstr("RGB");
  return tigetflag("RGB") > 0 || tigetnum("RGB") > 0 ||
         (s != nullptr && s != reinterpret_cast<const char*>(-1));
}

// Bright colour 8 to 15 as xterm-256color's setaf gives it, the palette's own colour; every
// terminal with a direct-colour entry knows these codes.
std::string BrightForeground(int colour) { return "\x1b[" + std::to_string(90 + colour - 8) + "m"; }

// What clear does, where the entry has none: the cursor home, then the screen erased from there,
// or row by row; the cursor home alone when the entry cannot erase.
std::string HomeAndErase(const console::Capabilities& caps) {
  std::string home = Get("home");
  if (home.empty()) home = caps.cup(0, 0);
  if (const std::string ed = Get("ed"); !ed.empty()) return home + ed;
  const std::string el = Get("el");
  if (el.empty()) return home;
  std::string s;
  for (int row = console::Screen::kRows - 1; row > 0; --row) s += caps.cup(row, 0) + el;
  return s + home + el;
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
  void* const terminal = Setup(fd);
  return terminal ? std::unique_ptr<Terminfo>(new Terminfo(terminal)) : nullptr;
}

Terminfo::Terminfo(void* terminal) : terminal_(terminal) {}

Terminfo::~Terminfo() { del_curterm(static_cast<TERMINAL*>(terminal_)); }

void Terminfo::Select() const { set_curterm(static_cast<TERMINAL*>(terminal_)); }

console::Capabilities Terminfo::capabilities() const {
  Select();
  console::Capabilities caps;
  caps.colors = tigetnum("colors");
  caps.clear = Get("clear");
  caps.sgr0 = Get("sgr0");
  caps.bold = Get("bold");
  // Shared, as std::function copies what it holds; the program has a single thread.
  if (std::string cup = Get("cup"); !cup.empty()) {
    auto made =
        std::make_shared<Remembered>(std::move(cup), console::Screen::kRows, console::Screen::kColumns);
    caps.cup = [made](int r, int c) { return (*made)(r, c); };
  }
  if (std::string cuf = Get("cuf"); !cuf.empty()) {
    auto made = std::make_shared<Remembered>(std::move(cuf), console::Screen::kColumns + 1, 1);
    caps.cuf = [made](int n) { return (*made)(n, 0); };
  }
  caps.bce = tigetflag("bce") > 0;
  if (caps.clear.empty()) {
    caps.clear = HomeAndErase(caps);
    // A clear that erases nothing: every cell is then written, as without bce.
    if (Get("ed").empty() && Get("el").empty()) caps.bce = false;
  }
  caps.el = Get("el");
  if (std::string ech = Get("ech"); !ech.empty()) {
    auto made = std::make_shared<Remembered>(std::move(ech), console::Screen::kColumns + 1, 1);
    caps.ech = [made](int n) { return (*made)(n, 0); };
  }
  caps.am = tigetflag("am") > 0;
  caps.xenl = tigetflag("xenl") > 0;
  caps.rmam = Get("rmam");
  caps.smam = Get("smam");
  caps.ich1 = Get("ich1");
  if (const std::string ich = Get("ich"); caps.ich1.empty() && !ich.empty())
    caps.ich1 = Parameterised(ich, 1);
  caps.smir = Get("smir");
  caps.rmir = Get("rmir");
  const std::string setaf = Get("setaf");
  const std::string setab = Get("setab");
  if (setaf.empty() || setab.empty()) caps.colors = 0;
  const bool direct = DirectColour();
  for (int c = 0; caps.colors >= 8 && c < 16 && c < caps.colors; ++c)
    caps.setaf[c] = direct && c >= 8 ? BrightForeground(c) : Parameterised(setaf, c);
  for (int c = 0; caps.colors >= 8 && c < 8; ++c) caps.setab[c] = Parameterised(setab, c);
  return caps;
}

Terminfo::Keypad Terminfo::KeypadStrings() const {
  Select();
  return Keypad{Get("smkx"), Get("rmkx")};
}

std::string Terminfo::ResetString() const {
  Select();
  return Get("sgr0");
}

std::vector<std::pair<std::string, console::Key>> Terminfo::KeyStrings() const {
  Select();
  // Where smkx turns on the application keypad (ESC =), the keypad's codes are its digits and
  // signs, though the entry may list them as other keys (the VT100's F5 to F10 are keypad keys).
  const bool keypad_application = Get("smkx").find("\x1b=") != std::string::npos;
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

}  // namespace terminal
