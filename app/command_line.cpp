/*
 * Sorts the arguments into one Request with its operands, or into kWrong with a sentence saying
 * what is wrong. ParseCommandLine decides by the first argument and hands the remainder to Alone,
 * Reading or Couple; the last two pass it through AfterOption and then count the values left.
 * Operands stay views of the caller's arguments until they are copied into the returned
 * CommandLine, which can therefore outlive them.
 */
#include "app/command_line.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "console/code_page.h"

namespace app {
namespace {

// Options are matched by hand in ParseCommandLine and Couple, so a change there has to be repeated
// in this text.
constexpr std::string_view kUsage =
    "Uso: vidorazo\n"
    "     vidorazo --texto [--] NOMBRE FECHA\n"
    "     vidorazo --json [--] NOMBRE FECHA\n"
    "     vidorazo --pareja [--json] [--] [NOMBRE1 NOMBRE2]\n"
    "\n"
    "Calculadora numerológica. Sin argumentos pide el nombre y la fecha de\n"
    "nacimiento y muestra el análisis pantalla a pantalla, en 80x25 y en color.\n"
    "Con --texto o --json no dibuja ninguna pantalla ni lee el teclado: escribe el\n"
    "análisis entero en la salida estándar, con los mismos números y palabras.\n"
    "\n"
    "  --texto NOMBRE FECHA  el análisis en texto sencillo (UTF-8, 76 columnas como\n"
    "                        mucho), para lectores de pantalla, impresoras y archivos\n"
    "  --json NOMBRE FECHA   el análisis como un objeto JSON, para programas\n"
    "  --pareja              el cuadrado de Saturno de una pareja: pide los dos\n"
    "                        nombres y muestra el de cada uno y el de los dos juntos\n"
    "  --pareja NOMBRE1 NOMBRE2\n"
    "                        lo mismo en texto sencillo; con --json detrás de\n"
    "                        --pareja, como un objeto JSON\n"
    "  -h, --help            muestra esta ayuda y termina\n"
    "  -V, --version         muestra la versión y termina\n"
    "  --                    fin de las opciones: lo que sigue son el NOMBRE y la\n"
    "                        FECHA, aunque empiecen por «-»\n"
    "\n"
    "El NOMBRE va entre comillas si lleva blancos; la FECHA, en la forma dd/mm/aaaa.\n"
    "Ejemplo: vidorazo --texto \"JUAN PEREZ\" 25/12/1960\n"
    "         vidorazo --texto -- \"-JUAN\" 25/12/1960\n"
    "Más detalles en vidorazo(6).\n";

constexpr std::string_view kEndOfOptions = "--";

// An argument as it can be shown safely on a terminal: a control (C0, DEL or C1) or a byte
// that is not UTF-8 becomes '?', since a terminal may act on any of them.
std::string Shown(std::string_view argument) {
  std::string out = "«";
  for (std::size_t at = 0; at < argument.size();) {
    const std::size_t start = at;
    const auto cp = cp437::DecodeUtf8(argument, at);
    // Moves on even where a failed decode leaves the position in place; otherwise the loop might
    // not end.
    if (!cp) ++at;
    // Tested per code point, not per byte: U+0085 takes two bytes but gives a single "?", and an
    // escape byte between a and b gives «a?b».
    const bool control = !cp || *cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0);
    out += control ? std::string_view("?") : argument.substr(start, at - start);
  }
  return out + "»";
}

CommandLine Wrong(std::string problem) { return {Request::kWrong, {}, {}, std::move(problem)}; }

// The values are views and hold no text of their own. Once a problem is set they may be
// incomplete, so callers test the problem first.
struct Operands {
  std::vector<std::string_view> values;
  std::string problem;  // when one looks like an option
};

// The arguments after the option: the first "--" among them is dropped, and before it nothing
// may look like an option, so that a mistyped option is never read as a name or a date.
Operands AfterOption(std::span<const std::string_view> rest) {
  Operands out;
  bool ended = false;
  for (std::string_view argument : rest) {
    // After the first "--" a second one is an ordinary value: "-- -- 25/12/1960" yields "--" and
    // the date. The marker may also stand between two operands.
    if (!ended && argument == kEndOfOptions) {
      // A lone "-" is refused here too, while an empty argument passes as a value.
      ended = true;
    } else if (!ended && argument.starts_with('-')) {
      out.problem = Shown(argument) + " parece una opción: un nombre o una fecha así va tras «--»";
      return out;
    } else {
      out.values.push_back(argument);
    }
  }
  return out;
}

// For requests that take no operands. One "--" directly after the option is tolerated; whatever
// follows is surplus, so "--help -- --" is wrong because of its second "--".
CommandLine Alone(Request request, std::span<const std::string_view> rest) {
  const auto extra = !rest.empty() && rest.front() == kEndOfOptions ? rest.subspan(1) : rest;
  if (!extra.empty()) return Wrong("sobra el argumento " + Shown(extra.front()));
  return {request, {}, {}, {}};
}

CommandLine Reading(Request request, std::string_view option, std::span<const std::string_view> rest) {
  const std::string asked(option);
  const Operands operands = AfterOption(rest);
  // Checked before the counts, so "--texto JUAN --jsn" complains of "--jsn" and not of a missing
  // date.
  if (!operands.problem.empty()) return Wrong(operands.problem);
  const auto& values = operands.values;
  if (values.empty()) return Wrong(asked + " necesita el nombre y la fecha de nacimiento");
  if (values.size() == 1) return Wrong(asked + " necesita la fecha de nacimiento después del nombre");
  if (values.size() > 2) return Wrong("sobra el argumento " + Shown(values[2]));
  // Only the number of operands is checked here; the date is passed on as typed, whatever its
  // form.
  return {request, std::string(values[0]), std::string(values[1]), {}};
}

// "--pareja" alone or with "--" is the couple's run; with two names, their square as text, or
// as JSON when "--json" comes right after it.
CommandLine Couple(std::span<const std::string_view> rest) {
  // Only the argument right after "--pareja" can ask for JSON. In "--pareja A --json B" it reaches
  // AfterOption and is refused, and in "--pareja -- --json B" it is the first name.
  const bool json = !rest.empty() && rest.front() == "--json";
  const Operands operands = AfterOption(json ? rest.subspan(1) : rest);
  if (!operands.problem.empty()) return Wrong(operands.problem);
  const auto& values = operands.values;
  // The full-screen run cannot give JSON, so an empty list with "--json" falls to the next test as
  // an error.
  if (values.empty() && !json) return {Request::kCouple, {}, {}, {}};
  if (values.empty()) return Wrong("--pareja --json necesita los nombres de las dos personas");
  if (values.size() == 1) return Wrong("--pareja necesita el nombre de la segunda persona");
  if (values.size() > 2) return Wrong("sobra el argumento " + Shown(values[2]));
  return {
      json ? Request::kCoupleJson : Request::kCoupleText, std::string(values[0]), std::string(values[1]), {}};
}

CommandLine Unexpected(std::string_view argument) {
  return Wrong("argumento inesperado " + Shown(argument) +
               " (el nombre y la fecha van detrás de --texto o --json; los dos nombres, detrás de --pareja)");
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  // A default CommandLine already carries Request::kRun.
  if (arguments.empty()) return {};
  const std::string_view first = arguments.front();
  const auto rest = arguments.subspan(1);
  // Options match whole and exactly: "--tex" or "--json=x" is not accepted as a short or joined
  // form and ends as an unknown option below.
  if (first == "-h" || first == "--help") return Alone(Request::kHelp, rest);
  if (first == "-V" || first == "--version") return Alone(Request::kVersion, rest);
  if (first == "--texto") return Reading(Request::kText, first, rest);
  if (first == "--json") return Reading(Request::kJson, first, rest);
  if (first == "--pareja") return Couple(rest);
  // No option before the end of the options: as with no arguments at all.
  if (first == kEndOfOptions) return rest.empty() ? CommandLine{} : Unexpected(rest.front());
  // Has to come after the test for "--", which also starts with a dash and would otherwise be
  // reported as unknown.
  if (first.starts_with('-')) return Wrong("opción desconocida " + Shown(first));
  return Unexpected(first);
}

std::string_view Usage() { return kUsage; }

std::string VersionLine() { return std::string("vidorazo ") + VIDORAZO_VERSION + "\n"; }

// The problem is inserted as it is, so text taken from an argument must have gone through Shown
// beforehand, as the messages built above do.
std::string WrongUsage(std::string_view problem) {
  return "vidorazo: " + std::string(problem) + "\nPruebe «vidorazo --help» para ver las opciones.\n";
}

}  // namespace app
