/*
 * Zeroes a record's digit counts and blanks its name and date.
 */
#include "flow/person_record.h"

namespace flow {

void ResetPerson(PersonRecord& person) {
  person.DigitCount.fill(0);
  person.Name.chars.fill(' ');
  person.BirthDate.chars.fill(' ');
}

}  // namespace flow
