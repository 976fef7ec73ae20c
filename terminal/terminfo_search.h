// The places ncurses looks for a terminfo entry, checked before it opens one.
#pragma once

#include <string>

namespace terminal {

// Where the search ncurses makes for the entry `term` would open something that is neither a
// file nor a folder, such as a FIFO, whose open would block for ever; empty when it would not,
// because it finds the entry in a file before that, or finds none. Only the files ncurses would
// read are judged, in its order.
std::string BlockingEntry(const char* term);

}  // namespace terminal
