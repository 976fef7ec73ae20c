// The person's record worked out from a name and a date given as text, through the same
// keyboard decoding, line editor, entry and pages' numbers as the interactive run.
#pragma once

#include <string_view>

#include "numerology/person_record.h"

namespace reading {

// The record as the entry leaves it once `name` and `date` were typed at its two prompts,
// each as one line ended by Enter. Control characters (which would edit or end a typed line)
// and characters with no code page cell are dropped; any further line the entry asks for, as
// it does after a date of fewer than eight characters, is Enter alone.
numerology::PersonRecord EnterAsTyped(std::string_view name, std::string_view date);

// EnterAsTyped, then the five key numbers worked out as the analysis pages do, in their order.
numerology::PersonRecord WorkOut(std::string_view name, std::string_view date);

// A name alone, entered as EnterAsTyped enters it, with the letter tallies the temperament
// page works out (LetterTotal, DigitCount): all the couple's square needs of a person.
numerology::PersonRecord TallyName(std::string_view name);

}  // namespace reading
