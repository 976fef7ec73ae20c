// The two ways a run ends early: the console fails, or it is ended from outside.
#pragma once

#include <stdexcept>
#include <string>

namespace console {

// A read or write of the console failed. `code` is the run's exit status and the number of
// its "Runtime error" report; what() names the place, in Spanish.
class ConsoleFailure : public std::runtime_error {
 public:
  static constexpr int kReadFailed = 100;
  static constexpr int kWriteFailed = 101;
  ConsoleFailure(int code, const std::string& place) : std::runtime_error(place), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// How a run is ended from outside before its closing screen, in the program's own words; each
// front says what that means where it runs.
enum class Ending {
  kInterrupted,  // Ctrl-C typed at the small-window notice, or the interrupt the keyboard sends
  kEndAsked,     // asked to end: a terminating signal, the window closed, the session ending
  kRestarted,    // the page asked for a fresh run in place of this one
};

// Thrown out of the console once it is given back, when the run is ended from outside.
class RunEnded : public std::exception {
 public:
  explicit RunEnded(Ending ending) : ending_(ending) {}
  Ending ending() const { return ending_; }
  const char* what() const noexcept override { return "run ended"; }

 private:
  Ending ending_;
};

}  // namespace console
