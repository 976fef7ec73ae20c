// The name and the date as the record holds them, in UTF-8.
#pragma once

#include <string>

#include "numerology/person_record.h"

namespace reading {

// Name positions 1 to NameLength.
std::string NameText(const numerology::PersonRecord& person);

// BirthDate positions 3 to 12, where the numbers read the date: a line end the entry stored
// among them stays a carriage return and a line feed.
std::string StoredDate(const numerology::PersonRecord& person);

// The date line as it was typed: the stored date up to its first line end.
std::string TypedDate(const numerology::PersonRecord& person);

}  // namespace reading
