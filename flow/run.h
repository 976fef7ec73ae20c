// What every step of a run works on: the console and the person's record.
#pragma once

#include "console/console.h"
#include "flow/person_record.h"

namespace flow {

struct Run {
  console::Console& console;
  PersonRecord& person;
};

}  // namespace flow
