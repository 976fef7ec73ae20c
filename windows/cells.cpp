/*
 * Compares two screens cell by cell to find the one stretch of each row that has to be written
 * again.
 */
#include "windows/cells.h"

namespace windows {

std::vector<Span> ChangedSpans(const std::optional<console::Screen>& before, const console::Screen& after) {
  constexpr int kColumns = console::Screen::kColumns;
  std::vector<Span> spans;
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    if (!before) {
      spans.push_back({row - 1, 0, kColumns});
      continue;
    }
    const auto same = [&](int column) { return before->at(column, row) == after.at(column, row); };
    int first = 1;
    while (first <= kColumns && same(first)) ++first;
    if (first > kColumns) continue;
    // Needs no lower bound: the cell at first differs, so the scan stops there at the latest.
    int last = kColumns;
    while (same(last)) --last;
    // The 1-based last column is also the 0-based excluded end.
    spans.push_back({row - 1, first - 1, last});
  }
  return spans;
}

}  // namespace windows
