// The destiny number from the digits of the birth date as typed.
#pragma once

#include <cstdint>

#include "flow/person_record.h"

namespace numerology {

std::int16_t DateNumber(const flow::PersonRecord& person);

}  // namespace numerology
