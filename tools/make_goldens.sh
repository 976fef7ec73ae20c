#!/bin/sh
# Writes again every expectation the tests keep of what the program shows, from what it shows
# now: the golden screens in tests/goldens/ (each GoogleTest suite run with
# VIDORAZO_WRITE_GOLDENS naming the folder to write them into) and the installed package's
# expected readings in debian/tests/readings/. All are written beside the kept ones first, and
# take their place only once every suite has passed and every reading was written: a failure
# leaves the kept ones as they were. After a deliberate change, `git diff` shows what it changed.
#   tools/make_goldens.sh BUILD   (make goldens, after make build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -x "$build/vidorazo" ] || { echo "make_goldens: no $build/vidorazo; run make build first" >&2; exit 2; }
suites=$(find "$build/tests" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort)
[ -n "$suites" ] || { echo "make_goldens: no test suites in $build/tests; configure with the tests" >&2; exit 2; }

goldens=$root/tests/goldens
readings=$root/debian/tests/readings
# Beside tests/goldens, so that it takes that folder's place by a rename.
new=$(mktemp -d "$root/tests/.goldens.XXXXXX")
trap 'rm -rf "$new"' EXIT
mkdir "$new/goldens" "$new/readings"
kept() {
  echo "make_goldens: $1; tests/goldens and debian/tests/readings are left as they were" >&2
  exit 1
}

for suite in $suites; do
  VIDORAZO_WRITE_GOLDENS=$new/goldens "$suite" --gtest_brief=1 >"$build/goldens.log" 2>&1 ||
    { cat "$build/goldens.log"; kept "$suite failed while writing"; }
done
written=$(find "$new/goldens" -name '*.txt' | wc -l)
[ "$written" -gt 0 ] || kept "no suite wrote a golden screen"

tab=$(printf '\t')
while IFS=$tab read -r case name date; do
  for format in texto json; do
    LC_ALL=C.UTF-8 "$build/vidorazo" "--$format" "$name" "$date" >"$new/readings/$case.$format" 2>/dev/null ||
      kept "vidorazo --$format '$name' $date failed"
  done
done <"$readings/cases"

# Every golden is the one written now, so that one no test reads any more goes.
mv "$goldens" "$new/old"
mv "$new/goldens" "$goldens"
mv "$new"/readings/* "$readings/"

echo "make_goldens: $written golden screens and $(($(wc -l <"$readings/cases") * 2)) readings written;" \
  "what changed:"
git -C "$root" status --short -- tests/goldens debian/tests/readings
