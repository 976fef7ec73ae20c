#!/usr/bin/env bash
# The layer check on a copy of the tree: clean as it is, and each planted fault reported with
# its file and line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The layers' folders and the style checks themselves, so a case may change the folder table.
fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$root" && cp -r --parents CMakeLists.txt console terminal windows numerology pages flow reading app web packaging \
    tests/style "$work/tree")
}
check() { "$work/tree/tests/style/check_layers.sh" "$work/tree"; }

fresh_copy
if ! out=$(check); then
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
  "windows/cells.cpp|1|#include \"flow/driver.h\"|windows/cells.cpp:2: includes \"flow/...\""
  "app/program.cpp|1|#include \"windows/text.h\"|app/program.cpp:2: includes \"windows/...\""
  "app/answer.cpp|1|#include \"pages/couple_page.h\"|app/answer.cpp:2: includes \"pages/...\""
  "CMakeLists.txt|1|target_link_libraries(vidorazo_numerology PUBLIC vidorazo_console)|vidorazo_numerology links vidorazo_console but includes none"
  "pages/frame.cpp|1|#include \"flow/driver.h\"|pages/frame.cpp:2: includes \"flow/...\""
  "CMakeLists.txt|1|target_link_libraries(vidorazo_console PRIVATE PkgConfig::NCURSESW)|vidorazo_console links ncurses"
)
failed=0
# The check must fail on the planted copy and name `expected` in its report.
expect_report() {
  local what=$1 expected=$2 out
  if out=$(check); then
    echo "FAIL: $what passed"
    failed=1
  elif [[ $out != *"$expected"* ]]; then
    echo "FAIL: $what: wanted \"$expected\", got: $out"
    failed=1
  fi
}

for c in "${cases[@]}"; do
  IFS='|' read -r file after planted expected <<<"$c"
  fresh_copy
  sed -i "${after}a\\$planted" "$work/tree/$file"
  expect_report "$planted in $file" "$expected"
done

# A CMakeLists, a change to it (sed script), the report expected. The app's library and the
# programs are checked as every other layer's library is.
edits=(
  "CMakeLists.txt|s/(vidorazo_pages PUBLIC vidorazo_numerology /(vidorazo_pages PUBLIC /|vidorazo_pages includes numerology's headers but does not link"
  "CMakeLists.txt|s/(vidorazo_app PUBLIC vidorazo_reading vidorazo_flow vidorazo_numerology vidorazo_console)/(vidorazo_app PUBLIC vidorazo_reading vidorazo_numerology vidorazo_console)/|vidorazo_app includes flow's headers but does not link"
  "CMakeLists.txt|s/(vidorazo PRIVATE vidorazo_app /(vidorazo PRIVATE /|vidorazo includes app's headers but does not link vidorazo_app"
  "CMakeLists.txt|s/(vidorazo PRIVATE vidorazo_app /(vidorazo PRIVATE vidorazo_app vidorazo_reading /|vidorazo links vidorazo_reading but includes none"
  "CMakeLists.txt|s/(vidorazo PRIVATE vidorazo_app /(vidorazo PRIVATE PkgConfig::NCURSESW vidorazo_app /|vidorazo links ncurses"
  "CMakeLists.txt|s/^vidorazo_library(vidorazo_app app)/add_library(vidorazo_app STATIC app\/command_line.cpp app\/answer.cpp)/|app/answer.cpp: neither vidorazo_library(vidorazo_app app) nor an add_executable builds it"
  "CMakeLists.txt|s/^add_executable(vidorazo app\/main.cpp)/add_executable(vidorazo \${program})/|app/main.cpp: neither"
  # The Windows edition's program, built only when cross-compiling, is checked all the same.
  "CMakeLists.txt|s/(vidorazo_exe PRIVATE vidorazo_app vidorazo_windows /(vidorazo_exe PRIVATE vidorazo_app /|vidorazo_exe includes windows's headers but does not link vidorazo_windows"
  # The web edition's programs, from a folder with no library of its own.
  "web/CMakeLists.txt|s/(vidorazo_web PRIVATE vidorazo_reading vidorazo_flow vidorazo_numerology vidorazo_console)/(vidorazo_web PRIVATE vidorazo_reading vidorazo_flow vidorazo_numerology)/|vidorazo_web includes console's headers but does not link"
  "web/CMakeLists.txt|s/(glyph_list PRIVATE vidorazo_console)/(glyph_list PRIVATE vidorazo_console vidorazo_pages)/|glyph_list links vidorazo_pages but includes none"
  "web/CMakeLists.txt|s/(vidorazo_web main.cpp page_backend.cpp /(vidorazo_web main.cpp /|web/page_backend.cpp: neither"
)
for c in "${edits[@]}"; do
  IFS='|' read -r cmake_file script expected <<<"$c"
  fresh_copy
  sed -i "$script" "$work/tree/$cmake_file"
  expect_report "$script" "$expected"
done

# What a header of a folder with no library includes counts for the programs that include it,
# and for no other.
fresh_copy
sed -i '/^#include "console\/backend.h"/a #include "pages/run.h"' "$work/tree/web/page_backend.h"
if out=$(check) ||
  [[ $out != *"vidorazo_web includes pages's headers but does not link vidorazo_pages"* ||
    $out == *glyph_list* ]]; then
  echo "FAIL: a header of the web edition's: $out"
  failed=1
fi

# Another folder's program, named with its full path, is checked the same way.
fresh_copy
printf '#include "flow/driver.h"\nint main() { return 0; }\n' >"$work/tree/reading/main.cpp"
cat >>"$work/tree/CMakeLists.txt" <<'EOF'
add_executable(vidorazo_reader ${CMAKE_CURRENT_SOURCE_DIR}/reading/main.cpp)
target_link_libraries(vidorazo_reader PRIVATE vidorazo_reading)
EOF
expect_report "a second program" "vidorazo_reader includes flow's headers but does not link vidorazo_flow"
# A folder of sources the table does not know is a failure, not a folder left unchecked; a row
# for it makes it a layer like the others.
fresh_copy
mkdir "$work/tree/macos"
printf '#include "pages/frame.h"\n' >"$work/tree/macos/console_backend.cpp"
expect_report "a folder with no row" \
  "macos/console_backend.cpp: macos holds C++ sources but has no row in the folder table"
sed -i '/^app  /a macos       system    macos console' "$work/tree/tests/style/project_sources.sh"
expect_report "a folder with a row" 'macos/console_backend.cpp:1: includes "pages/...": macos may include only'
fresh_copy
printf 'int x;\n' >"$work/tree/stray.h"
expect_report "a source at the root" "stray.h: the source root holds C++ sources but has no row"
fresh_copy
sed -i 's/^pages       portable /pages       portabel /' "$work/tree/tests/style/project_sources.sh"
expect_report "a row of no known kind" 'the row of pages says "portabel"'
# A tree in an ignored folder of another git work tree, as the package build copies the sources
# under build/, where git lists none of them: read from the folder, clean and then faulty.
git init -q "$work/outer"
printf '/build/\n' >"$work/outer/.gitignore"
mkdir -p "$work/outer/build"
fresh_copy
mv "$work/tree" "$work/outer/build/tree"
inner() { "$work/outer/build/tree/tests/style/check_layers.sh" "$work/outer/build/tree"; }
if ! out=$(inner); then
  echo "FAIL: the tree inside another work tree: $out"
  failed=1
fi
sed -i '1a #include "flow/driver.h"' "$work/outer/build/tree/numerology/reduce.cpp"
if out=$(inner) || [[ $out != *'numerology/reduce.cpp:2: includes "flow/...'* ]]; then
  echo "FAIL: a fault in the tree inside another work tree: $out"
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "PASS"
