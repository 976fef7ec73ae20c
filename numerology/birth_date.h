// The destiny number from the digits of the birth date as typed.
#pragma once

#include <cstdint>

#include "numerology/person_record.h"

namespace numerology {

std::int16_t DateNumber(const PersonRecord& person);

}  // namespace numerology
