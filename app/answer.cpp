/*
 * Turns a parsed command line into one block of text on standard output and an exit status. Answer
 * picks the text by request; readings go through GiveReading or GiveCouple, which send name
 * warnings to standard error before working anything out. Each text ends in Give, which turns a
 * failed write into a report and a non-zero status.
 */
#include "app/answer.h"

#include <cstdio>
#include <string>

#include "app/name_warning.h"
#include "console/failure.h"
#include "numerology/couple_square.h"
#include "reading/couple_text.h"
#include "reading/json.h"
#include "reading/plain_text.h"
#include "reading/typed_entry.h"

namespace app {
namespace {

constexpr int kWrongUsage = 2;

int Give(std::string_view text, Platform& platform) {
  if (platform.WriteOut(text)) return 0;
  constexpr int kFailed = console::ConsoleFailure::kWriteFailed;
  platform.WriteError(RuntimeErrorLine(kFailed, "al escribir en la salida estándar"));
  return kFailed;
}

// The warning, when `name` has letters that do not count.
void WarnOfUncounted(const std::string& name, Platform& platform) {
  const std::string warning = UncountedLettersWarning(name);
  if (!warning.empty()) platform.WriteError(warning);
}

// The reading of `command`'s name and date, after the warning for its name.
template <typename Reading>
int GiveReading(const CommandLine& command, Reading text_of, Platform& platform) {
  // The warning goes to standard error, so piped text or JSON on standard output stays free of it.
  WarnOfUncounted(command.first, platform);
  return Give(text_of(reading::WorkOut(command.first, command.second)), platform);
}

// The couple's square of `command`'s two names, after the warning for each.
template <typename Reading>
int GiveCouple(const CommandLine& command, Reading text_of, Platform& platform) {
  WarnOfUncounted(command.first, platform);
  WarnOfUncounted(command.second, platform);
  const numerology::Couple couple{reading::TallyName(command.first), reading::TallyName(command.second)};
  return Give(text_of(couple), platform);
}

}  // namespace

std::string RuntimeErrorLine(int code, std::string_view place) {
  // "%03d" pads to at least three digits, so 7 gives "007" and 101 stays "101"; sixteen bytes hold
  // any 32-bit int with its sign.
  char number[16];
  std::snprintf(number, sizeof number, "%03d", code);
  return "Runtime error " + std::string(number) + " " + std::string(place) + "\n";
}

int Answer(const CommandLine& command, Platform& platform) {
  switch (command.request) {
    case Request::kHelp: return Give(Usage(), platform);
    case Request::kVersion: return Give(VersionLine(), platform);
    case Request::kText: return GiveReading(command, reading::PlainText, platform);
    case Request::kJson: return GiveReading(command, reading::Json, platform);
    case Request::kCoupleText: return GiveCouple(command, reading::CouplePlainText, platform);
    case Request::kCoupleJson: return GiveCouple(command, reading::CoupleJson, platform);
    // Program plays kRun and kCouple on the full screen before it would call Answer. They are
    // listed, with no default label, so a compiler can warn when a new Request has no case.
    case Request::kCouple:
    case Request::kWrong:
    case Request::kRun: break;
  }
  platform.WriteError(WrongUsage(command.problem));
  return kWrongUsage;
}

}  // namespace app
