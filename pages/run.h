// What every step of a run works on: the console and the person's record.
#pragma once

#include "console/console.h"
#include "numerology/person_record.h"

namespace pages {

struct Run {
  console::Console& console;
  numerology::PersonRecord& person;
};

}  // namespace pages
