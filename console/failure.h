// The two ways a run ends early: the console fails, or a signal asks the program to end.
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

// A terminating signal arrived from outside; main restores the terminal and re-raises it.
class SignalEnded : public std::exception {
 public:
  explicit SignalEnded(int signal) : signal_(signal) {}
  int signal() const { return signal_; }
  const char* what() const noexcept override { return "signal"; }

 private:
  int signal_;
};

}  // namespace console
