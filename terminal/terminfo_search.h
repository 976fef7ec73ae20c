// The places ncurses looks for a terminfo entry, checked before it opens one.
#pragma once

#include <string>

namespace terminal {

// Where a place ncurses looks for the entry `term` holds something that is neither a file nor a
// folder, such as a FIFO, whose open would block for ever; empty when none does. A folder where
// the file would be is passed over, as ncurses passes it over.
std::string BlockingEntry(const char* term);

}  // namespace terminal
