// The console as the web page shows it: each frame hands the page the model's cells and cursor,
// keys come from the page's keyboard queue as key downs and text, and a key wait hands control
// back to the browser until one arrives.
#pragma once

#include <memory>

#include "console/backend.h"

namespace web {

// A fresh backend for one run: its first frame hands the page every cell. A key wait throws
// RunEnded(kRestarted) when the page asks for a fresh run in place of the one under way.
std::unique_ptr<console::Backend> OpenPage();

}  // namespace web
