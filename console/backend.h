// The seam between the console model and whatever shows it: on every platform the device
// (console/device.h) on that platform's display and input; in a test, a script.
#pragma once

#include "console/key.h"
#include "console/screen.h"
#include "console/told.h"

namespace console {

class Backend {
 public:
  virtual ~Backend() = default;
  // Makes the display match `screen`. Throws ConsoleFailure when it cannot be written.
  virtual void Show(const Screen& screen) = 0;
  // Shows `screen`, then blocks until the next key. Throws ConsoleFailure when the keyboard
  // is gone and RunEnded when the run is ended from outside.
  virtual Key WaitKey(const Screen& screen) = 0;
  // What the run tells with the frames and waits that follow (console/told.h).
  virtual void Tell(const Told& /*told*/) {}
};

}  // namespace console
