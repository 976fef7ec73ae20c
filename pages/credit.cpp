/*
 * Moves the cursor to the given place and writes CreditName there.
 */
#include "pages/credit.h"

namespace pages {

void WriteCredit(console::Console& console, int column, int row) {
  console.MoveCursor(column, row);
  console.WriteText(CreditName);
}

}  // namespace pages
