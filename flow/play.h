// One run played from the console's opening to the console given back, and how it came out:
// the same for every edition, each of which says the outcome in its own terms.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "console/failure.h"

namespace flow {

struct Outcome {
  int status = 0;                        // 0 once the closing screen stands, else a failure's number
  std::string failure;                   // where it failed, in Spanish, for its report; "" if it did not
  std::optional<console::Ending> ended;  // how it was ended from outside, if it was
  bool out_of_memory = false;            // the failure was memory run out
};

using OpenConsole = std::function<std::unique_ptr<console::Backend>()>;
// A run played on an open console, returning its exit status (RunAnalysis, RunCouple).
using Run = std::function<int(console::Console&)>;

// Opens the console with `open`, plays `run` on it and gives the console back; nothing the run
// throws gets past.
Outcome PlayRun(const OpenConsole& open, const Run& run);

}  // namespace flow
