/*
 * Clears the counts that NameNumber only adds to, along with the two text fields.
 */
#include "numerology/person_record.h"

namespace numerology {

void ResetPerson(PersonRecord& person) {
  person.DigitCount.fill(0);
  person.Name.chars.fill(' ');
  person.BirthDate.chars.fill(' ');
}

}  // namespace numerology
