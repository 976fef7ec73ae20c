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
// platform decides from it how the process ends (app::Platform::Ended).
struct Ending {
  enum class Cause {
    kInterrupted,  // Ctrl-C typed at the small-window notice, or the interrupt the keyboard sends
    kEndAsked,     // asked to end: a terminating signal, the window closed, the session ending
    kRestarted,    // the page asked for a fresh run in place of this one
  };
  Cause cause = Cause::kEndAsked;
  int signal = 0;  // where signals ask a process to end, the one that asked; 0 where none did
  friend bool operator==(const Ending&, const Ending&) = default;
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
