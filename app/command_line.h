// What the command line asks for. Parsing only reads the arguments: nothing is written and no
// terminal is touched, so a wrong argument never reaches the full-screen run.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

enum class Request {
  kRun,         // no arguments, or "--" alone: the interactive run
  kHelp,        // -h, --help
  kVersion,     // -V, --version
  kText,        // --texto [--] NOMBRE FECHA
  kJson,        // --json [--] NOMBRE FECHA
  kCouple,      // --pareja [--]: the couple's run on the full screen
  kCoupleText,  // --pareja [--] NOMBRE1 NOMBRE2
  kCoupleJson,  // --pareja --json [--] NOMBRE1 NOMBRE2
  kWrong,       // anything else
};

struct CommandLine {
  Request request = Request::kRun;
  // The two operands as given: NOMBRE and FECHA (kText, kJson), or NOMBRE1 and NOMBRE2
  // (kCoupleText, kCoupleJson).
  std::string first;
  std::string second;
  std::string problem;  // kWrong: what is wrong, in Spanish
};

// `arguments` are those after the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The text of --help, ending in a line end.
std::string_view Usage();
// "vidorazo 1.0" and a line end.
std::string VersionLine();
// The lines for standard error when the command line is wrong: the problem, then the hint.
std::string WrongUsage(std::string_view problem);

}  // namespace app
