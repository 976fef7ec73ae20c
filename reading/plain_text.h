// The whole reading as plain text: for screen readers, braille lines, printers and files.
#pragma once

#include <string>

#include "numerology/person_record.h"

namespace reading {

// Every screen of the run after the entry, in its order and with its words, as UTF-8 lines of
// at most 80 columns with no box, block, colour or control other than the line end. The
// missing values come with their texts, as if S had been answered. `person` holds the key
// numbers (WorkOut).
std::string PlainText(const numerology::PersonRecord& person);

}  // namespace reading
