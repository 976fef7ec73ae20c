#include "app/answer.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/name_warning.h"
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
  // A reader that went away, or a file that may grow no more (ulimit -f), must give a failed
  // write, not end the program by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  if (WriteOut(STDOUT_FILENO, text)) return 0;
  constexpr int kFailed = console::ConsoleFailure::kWriteFailed;
  std::fprintf(stderr, "Runtime error %03d al escribir en la salida estándar\n", kFailed);
  return kFailed;
}

// The reading of `command`'s name and date, after the warning, when its name has letters that
// do not count.
template <typename Reading>
int GiveReading(const CommandLine& command, Reading text_of) {
  const std::string warning = UncountedLettersWarning(command.name);
  terminal::WriteQuietly(STDERR_FILENO, warning.data(), warning.size());
  return Give(text_of(reading::WorkOut(command.name, command.date)));
}

}  // namespace

int Answer(const CommandLine& command) {
  switch (command.request) {
    case Request::kHelp: return Give(Usage());
    case Request::kVersion: return Give(VersionLine());
    case Request::kText: return GiveReading(command, reading::PlainText);
    case Request::kJson: return GiveReading(command, reading::Json);
    case Request::kWrong:
    case Request::kRun: break;
  }
  const std::string message = WrongUsage(command.problem);
  terminal::WriteQuietly(STDERR_FILENO, message.data(), message.size());
  return kWrongUsage;
}

}  // namespace app
