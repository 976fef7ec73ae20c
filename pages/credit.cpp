#include "pages/credit.h"

namespace pages {

void WriteCredit(Run& run, int column, int row) {
  run.console.MoveCursor(column, row);
  run.console.WriteText(CreditName);
}

}  // namespace pages
