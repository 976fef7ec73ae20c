// What the program's front needs of the operating system under it. Each platform's program file
// (app/main.cpp for POSIX terminals, windows/main.cpp for the Windows console) gives its own, so
// the front is the same code on both.
#pragma once

#include <memory>
#include <string_view>

#include "console/backend.h"
#include "console/failure.h"

namespace app {

class Platform {
 public:
  virtual ~Platform() = default;
  // The display and keyboard of the full-screen run; destroying the result gives them back as
  // they were. Throws ConsoleFailure when there is none to use.
  virtual std::unique_ptr<console::Backend> OpenConsole() = 0;
  // Writes all of `utf8` to standard output; false when it cannot (a closed pipe, a full disk).
  virtual bool WriteOut(std::string_view utf8) = 0;
  // Writes `utf8` to standard error, as far as it can.
  virtual void WriteError(std::string_view utf8) = 0;
  // A failure's line, on standard output, or where errors go when that takes nothing (closed,
  // a full disk).
  void Report(std::string_view line) {
    if (!WriteOut(line)) WriteError(line);
  }
  // After a run ended from outside (console::RunEnded), the console given back: ends the process
  // as the platform ends a program asked to end that way, or returns the exit status that says so.
  virtual int Ended(console::Ending ending) = 0;
};

}  // namespace app
