#!/usr/bin/env bash
# The layer check on a copy of the tree: clean as it is, and each planted fault reported with
# its file and line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$root" && cp -r --parents CMakeLists.txt console terminal numerology pages flow reading app "$work/tree")
}

fresh_copy
if ! out=$("$here/check_layers.sh" "$work/tree"); then
  echo "FAIL: the tree as it is: $out"
  exit 1
fi

# file, line to insert after, what to insert, the report expected
cases=(
  "console/screen.h|4|#include \"pages/run.h\"|console/screen.h:5: includes \"pages/...\""
  "numerology/reduce.cpp|1|#include \"console/screen.h\"|numerology/reduce.cpp:2: includes \"console/...\""
  "flow/driver.cpp|2|#include \"terminal/terminal.h\"|flow/driver.cpp:3: includes \"terminal/...\""
  "pages/frame.cpp|1|#include <unistd.h>|pages/frame.cpp:2: includes <unistd.h>"
  "console/renderer.cpp|1|#include <curses.h>|console/renderer.cpp:2: includes <curses.h>"
  "terminal/tty_write.cpp|1|#include \"flow/driver.h\"|terminal/tty_write.cpp:2: includes \"flow/...\""
  "app/main.cpp|1|#include \"web/page.h\"|app/main.cpp:2: includes \"web/...\""
  "CMakeLists.txt|1|target_link_libraries(vidorazo_numerology PUBLIC vidorazo_console)|vidorazo_numerology links vidorazo_console but includes none"
  "pages/frame.cpp|1|#include \"flow/driver.h\"|pages/frame.cpp:2: includes \"flow/...\""
  "CMakeLists.txt|1|target_link_libraries(vidorazo_console PRIVATE PkgConfig::NCURSESW)|vidorazo_console links ncurses"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r file after planted expected <<<"$c"
  fresh_copy
  sed -i "${after}a\\$planted" "$work/tree/$file"
  if out=$("$here/check_layers.sh" "$work/tree"); then
    echo "FAIL: $planted in $file passed"
    failed=1
  elif [[ $out != *"$expected"* ]]; then
    echo "FAIL: $planted in $file: wanted \"$expected\", got: $out"
    failed=1
  fi
done

# A link missing for a layer whose headers are included.
fresh_copy
sed -i 's/target_link_libraries(vidorazo_pages PUBLIC vidorazo_numerology/target_link_libraries(vidorazo_pages PUBLIC/' \
  "$work/tree/CMakeLists.txt"
if out=$("$here/check_layers.sh" "$work/tree") || [[ $out != *"vidorazo_pages includes numerology's headers but does not link"* ]]; then
  echo "FAIL: a missing link: $out"
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "PASS"
