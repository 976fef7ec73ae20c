// The console as the web page shows it: frames go to the page's terminal, keys come from the
// page's keyboard queue, and a key wait hands control back to the browser until one arrives.
#pragma once

#include <memory>

#include "console/backend.h"

namespace web {

// Thrown out of a key wait when the page asks for a fresh run in place of the one under way.
struct RunStopped {};

// A fresh backend for one run: its first frame redraws the whole terminal.
std::unique_ptr<console::Backend> OpenPage();

}  // namespace web
