#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using app::Request;

// The arguments with every byte outside printable ASCII as \xNN, so a failure prints them
// without acting on the terminal.
std::string Joined(const std::vector<std::string_view>& arguments) {
  std::string out;
  for (auto a : arguments) {
    out += "[";
    for (const unsigned char c : a) {
      constexpr std::string_view kHex = "0123456789abcdef";
      if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
      } else {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
    out += "]";
  }
  return out;
}

TEST(ParseCommandLine, EachRequest) {
  struct Case {
    std::vector<std::string_view> arguments;
    Request request;
    std::string_view first;
    std::string_view second;
  };
  const Case cases[] = {
      {{}, Request::kRun, "", ""},
      {{"--help"}, Request::kHelp, "", ""},
      {{"-h"}, Request::kHelp, "", ""},
      {{"--version"}, Request::kVersion, "", ""},
      {{"-V"}, Request::kVersion, "", ""},
      {{"--texto", "JUAN PEREZ", "25/12/1960"}, Request::kText, "JUAN PEREZ", "25/12/1960"},
      {{"--json", "JUAN PEREZ", "25/12/1960"}, Request::kJson, "JUAN PEREZ", "25/12/1960"},
      // Both are taken as given, as the entry takes whatever is typed: empty, or, after the end
      // of the options, like an option.
      {{"--texto", "", ""}, Request::kText, "", ""},
      {{"--texto", "--", "-JUAN", "25/12/1960"}, Request::kText, "-JUAN", "25/12/1960"},
      {{"--json", "--", "-h", "--version"}, Request::kJson, "-h", "--version"},
      {{"--json", "--", "--", "-1"}, Request::kJson, "--", "-1"},
      {{"--texto", "JUAN", "--", "-1/1/1960"}, Request::kText, "JUAN", "-1/1/1960"},
      {{"--texto", "JUAN", "1/1/1960", "--"}, Request::kText, "JUAN", "1/1/1960"},
      {{"--help", "--"}, Request::kHelp, "", ""},
      {{"-V", "--"}, Request::kVersion, "", ""},
      {{"--"}, Request::kRun, "", ""},
      // The couple's: the full-screen run alone, two names after it, JSON right after it.
      {{"--pareja"}, Request::kCouple, "", ""},
      {{"--pareja", "--"}, Request::kCouple, "", ""},
      {{"--pareja", "JUAN PEREZ", "ANA"}, Request::kCoupleText, "JUAN PEREZ", "ANA"},
      {{"--pareja", "--json", "JUAN PEREZ", "ANA"}, Request::kCoupleJson, "JUAN PEREZ", "ANA"},
      {{"--pareja", "--json", "--", "-JUAN", ""}, Request::kCoupleJson, "-JUAN", ""},
      {{"--pareja", "", "--", "--json"}, Request::kCoupleText, "", "--json"},
  };
  for (const Case& c : cases) {
    const app::CommandLine got = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(got.request, c.request) << Joined(c.arguments);
    EXPECT_EQ(got.first, c.first) << Joined(c.arguments);
    EXPECT_EQ(got.second, c.second) << Joined(c.arguments);
    EXPECT_EQ(got.problem, "") << Joined(c.arguments);
  }
}

TEST(ParseCommandLine, WrongOnesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view problem;
  };
  const Case cases[] = {
      {{"--hepl"}, "opción desconocida «--hepl»"},
      {{"-"}, "opción desconocida «-»"},
      {{"--TEXTO", "A", "B"}, "opción desconocida «--TEXTO»"},
      {{"JUAN", "1/1/1960"},
       "argumento inesperado «JUAN» (el nombre y la fecha van detrás de --texto o --json; los dos nombres, "
       "detrás de --pareja)"},
      {{""},
       "argumento inesperado «» (el nombre y la fecha van detrás de --texto o --json; los dos nombres, detrás "
       "de --pareja)"},
      {{"--texto"}, "--texto necesita el nombre y la fecha de nacimiento"},
      {{"--json"}, "--json necesita el nombre y la fecha de nacimiento"},
      {{"--json", "JUAN"}, "--json necesita la fecha de nacimiento después del nombre"},
      {{"--texto", "JUAN", "1/1/1960", "X", "Y"}, "sobra el argumento «X»"},
      {{"--help", "--version"}, "sobra el argumento «--version»"},
      {{"-V", ""}, "sobra el argumento «»"},
      {{"--help", "--", "--"}, "sobra el argumento «--»"},
      {{"--", "--texto", "JUAN", "1/1/1960"},
       "argumento inesperado «--texto» (el nombre y la fecha van detrás de --texto o --json; los dos "
       "nombres, detrás de --pareja)"},
      {{"--texto", "--", "JUAN", "1/1/1960", "--"}, "sobra el argumento «--»"},
      {{"--texto", "--"}, "--texto necesita el nombre y la fecha de nacimiento"},
      // Before "--", what looks like an option is never a name or a date: a typo would pass.
      {{"--texto", "--json", "25/12/1960"},
       "«--json» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--texto", "-JUAN", "25/12/1960"},
       "«-JUAN» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--json", "JUAN", "-1/1/1960"},
       "«-1/1/1960» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--json", "-", "1/1/1960"}, "«-» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--texto", "--help"}, "«--help» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--pareja", "JUAN"}, "--pareja necesita el nombre de la segunda persona"},
      {{"--pareja", "--json"}, "--pareja --json necesita los nombres de las dos personas"},
      {{"--pareja", "--json", "--"}, "--pareja --json necesita los nombres de las dos personas"},
      {{"--pareja", "A", "B", "C"}, "sobra el argumento «C»"},
      {{"--pareja", "JUAN", "--json", "ANA"},
       "«--json» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--pareja", "--texto", "A", "B"},
       "«--texto» parece una opción: un nombre o una fecha así va tras «--»"},
      {{"--json", "--pareja", "A", "B"},
       "«--pareja» parece una opción: un nombre o una fecha así va tras «--»"},
      // A control byte in an argument would act on the terminal that shows the message.
      {{"\x1b[2J\a"},
       "argumento inesperado «?[2J?» (el nombre y la fecha van detrás de --texto o --json; los dos "
       "nombres, detrás de --pareja)"},
  };
  for (const Case& c : cases) {
    const app::CommandLine got = app::ParseCommandLine(c.arguments);
    EXPECT_EQ(got.request, Request::kWrong) << Joined(c.arguments);
    EXPECT_EQ(got.problem, c.problem) << Joined(c.arguments);
  }
}

// A terminal acts on C0, DEL and C1 controls, the last ones either as UTF-8 or as the raw
// 8-bit byte; any byte that is not UTF-8 is shown as '?' too, and what is UTF-8 and printable
// is kept.
TEST(ParseCommandLine, ControlsInAQuotedArgumentBecomeQuestionMarks) {
  struct Case {
    std::string_view argument;
    std::string_view shown;
  };
  const Case cases[] = {
      {"-\x1b[2J\a\t\x7f", "-?[2J???"},
      {"-\u009b2J", "-?2J"},                   // CSI as UTF-8
      {"-\u009d0;title\u009c", "-?0;title?"},  // OSC ... ST as UTF-8
      {"-\xc2\x80\xc2\x85\xc2\x9f", "-???"},   // the first, NEL, the last
      {"-\x9bH\x9d\x90\x80\x9f", "-?H????"},   // raw C1 bytes
      {"-\xff\xfe\xc0\x9b", "-????"},          // never UTF-8; an overlong CSI
      {"-\xed\xa0\x80", "-???"},               // a surrogate
      {"-A\xe2\x82", "-A??"},                  // cut short at the end
      {"-\xc2", "-?"},
      {"-\xc2\xa0Ñé€中😀", "-\xc2\xa0Ñé€中😀"},  // printable, from U+00A0 on
  };
  for (const Case& c : cases) {
    const app::CommandLine got = app::ParseCommandLine(std::vector<std::string_view>{c.argument});
    EXPECT_EQ(got.problem, "opción desconocida «" + std::string(c.shown) + "»") << Joined({c.argument});
  }
}

TEST(WrongUsage, TheProblemThenTheHint) {
  EXPECT_EQ(app::WrongUsage("opción desconocida «-x»"),
            "vidorazo: opción desconocida «-x»\nPruebe «vidorazo --help» para ver las opciones.\n");
}

}  // namespace
