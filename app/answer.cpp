#include "app/answer.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "console/failure.h"
#include "reading/json.h"
#include "reading/plain_text.h"
#include "reading/typed_entry.h"
#include "terminal/tty_write.h"

namespace app {
namespace {

constexpr int kWrongUsage = 2;

int WriteOut(std::string_view text) {
  // A reader that went away must give a failed write, not end the program by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    terminal::WriteAll(STDOUT_FILENO, text);
  } catch (const console::ConsoleFailure& failure) {
    std::fprintf(stderr, "Runtime error %03d al escribir en la salida estándar\n", failure.code());
    return failure.code();
  }
  return 0;
}

}  // namespace

int Answer(const CommandLine& command) {
  switch (command.request) {
    case Request::kHelp: return WriteOut(Usage());
    case Request::kVersion: return WriteOut(VersionLine());
    case Request::kText: return WriteOut(reading::PlainText(reading::WorkOut(command.name, command.date)));
    case Request::kJson: return WriteOut(reading::Json(reading::WorkOut(command.name, command.date)));
    case Request::kWrong:
    case Request::kRun: break;
  }
  const std::string message = WrongUsage(command.problem);
  terminal::WriteQuietly(STDERR_FILENO, message.data(), message.size());
  return kWrongUsage;
}

}  // namespace app
