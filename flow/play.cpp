/*
 * Plays a run and turns its return value, or whatever it throws, into an Outcome.
 */
#include "flow/play.h"

#include <new>

#include "console/console.h"

namespace flow {

Outcome PlayRun(const OpenConsole& open, const Run& run) {
  Outcome outcome;
  try {
    // Declared inside the try, so that unwinding destroys the console and then the backend before
    // a handler fills in the outcome; the console holds a reference and must go first.
    const std::unique_ptr<console::Backend> backend = open();
    console::Console console(*backend);
    outcome.status = run(console);
  } catch (const console::ConsoleFailure& failure) {
    outcome.status = failure.code();
    outcome.failure = failure.what();
  } catch (const console::RunEnded& ended) {
    outcome.ended = ended.ending();
  } catch (const std::bad_alloc&) {
    outcome.status = console::ConsoleFailure::kWriteFailed;
    outcome.failure = "al mostrar la pantalla: no queda memoria";
    outcome.out_of_memory = true;
  } catch (...) {
    // Whatever else unwinds here must still end with a report and the console given back.
    outcome.status = console::ConsoleFailure::kWriteFailed;
    outcome.failure = "al mostrar la pantalla: fallo interno";
  }
  return outcome;
}

}  // namespace flow
