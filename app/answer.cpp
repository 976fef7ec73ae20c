#include "app/answer.h"

#include <cstdio>
#include <string>

#include "console/failure.h"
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

}  // namespace

std::string RuntimeErrorLine(int code, std::string_view place) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", code);
  return "Runtime error " + std::string(number) + " " + std::string(place) + "\n";
}

int Answer(const CommandLine& command, Platform& platform) {
  switch (command.request) {
    case Request::kHelp: return Give(Usage(), platform);
    case Request::kVersion: return Give(VersionLine(), platform);
    case Request::kText:
      return Give(reading::PlainText(reading::WorkOut(command.name, command.date)), platform);
    case Request::kJson: return Give(reading::Json(reading::WorkOut(command.name, command.date)), platform);
    case Request::kWrong:
    case Request::kRun: break;
  }
  platform.WriteError(WrongUsage(command.problem));
  return kWrongUsage;
}

}  // namespace app
