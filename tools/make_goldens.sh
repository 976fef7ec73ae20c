#!/bin/sh
# Writes again every expectation the tests keep of what the program shows, from what it shows
# now: the golden screens in tests/goldens/ (each GoogleTest suite run with
# VIDORAZO_WRITE_GOLDENS=1) and the installed package's expected readings in
# debian/tests/readings/. After a deliberate change, `git diff` then shows what it changed.
#   tools/make_goldens.sh BUILD   (make goldens, after make build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -x "$build/vidorazo" ] || { echo "make_goldens: no $build/vidorazo; run make build first" >&2; exit 2; }
suites=$(find "$build/tests" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort)
[ -n "$suites" ] || { echo "make_goldens: no test suites in $build/tests; configure with the tests" >&2; exit 2; }

# Every golden is written anew, so that one no test reads any more goes.
rm -f "$root"/tests/goldens/*.txt
for suite in $suites; do
  VIDORAZO_WRITE_GOLDENS=1 "$suite" --gtest_brief=1 >"$build/goldens.log" 2>&1 ||
    { cat "$build/goldens.log"; echo "make_goldens: $suite failed while writing" >&2; exit 1; }
done

readings=$root/debian/tests/readings
tab=$(printf '\t')
while IFS=$tab read -r case name date; do
  for format in texto json; do
    LC_ALL=C.UTF-8 "$build/vidorazo" "--$format" "$name" "$date" >"$readings/$case.$format" 2>/dev/null
  done
done <"$readings/cases"

echo "make_goldens: $(ls "$root"/tests/goldens/*.txt | wc -l) golden screens and" \
  "$(($(wc -l <"$readings/cases") * 2)) readings written; what changed:"
git -C "$root" status --short -- tests/goldens debian/tests/readings
