// The whole reading as one JSON object, for scripts. The keys are documented in the manual
// page and stay as they are.
#pragma once

#include <string>

#include "numerology/person_record.h"

namespace reading {

// `person` holds the key numbers (WorkOut). Texts are running text, not cut into lines; a
// number without a text has null.
std::string Json(const numerology::PersonRecord& person);

}  // namespace reading
