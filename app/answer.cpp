#include "app/answer.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/write_out.h"
#include "console/failure.h"
#include "reading/json.h"
#include "reading/plain_text.h"
#include "reading/typed_entry.h"
#include "terminal/tty_write.h"

namespace app {
namespace {

constexpr int kWrongUsage = 2;

int Give(std::string_view text) {
  // A reader that went away must give a failed write, not end the program by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  if (WriteOut(STDOUT_FILENO, text)) return 0;
  constexpr int kFailed = console::ConsoleFailure::kWriteFailed;
  std::fprintf(stderr, "Runtime error %03d al escribir en la salida estándar\n", kFailed);
  return kFailed;
}

}  // namespace

int Answer(const CommandLine& command) {
  switch (command.request) {
    case Request::kHelp: return Give(Usage());
    case Request::kVersion: return Give(VersionLine());
    case Request::kText: return Give(reading::PlainText(reading::WorkOut(command.name, command.date)));
    case Request::kJson: return Give(reading::Json(reading::WorkOut(command.name, command.date)));
    case Request::kWrong:
    case Request::kRun: break;
  }
  const std::string message = WrongUsage(command.problem);
  terminal::WriteQuietly(STDERR_FILENO, message.data(), message.size());
  return kWrongUsage;
}

}  // namespace app
