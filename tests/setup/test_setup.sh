#!/usr/bin/env bash
# tools/setup.sh against stand-ins for dpkg-query, apt-get, sudo and id on PATH: what it asks
# apt-get for, through sudo or not, and what it says when it cannot install.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/tools/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "test_setup: $*" >&2; exit 1; }

fake="$work/bin"
mkdir -p "$fake"
# The installed packages are the lines of $FAKE/installed, and $FAKE/packages holds more rows of
# the database as dpkg-query writes them (status, name, what it provides); every call is logged
# to $FAKE/log.
cat >"$fake/dpkg-query" <<'EOF'
#!/bin/bash
while read -r p; do [ -z "$p" ] || printf 'installed\t%s\t\n' "$p"; done <"$FAKE/installed"
[ ! -f "$FAKE/packages" ] || while IFS= read -r row; do printf '%s\n' "$row"; done <"$FAKE/packages"
exit 0
EOF
cat >"$fake/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$FAKE/log"
echo "${DEBIAN_FRONTEND-unset}" >>"$FAKE/frontend"
[ -e "$FAKE/apt-fails" ] && exit 100
if [[ " $* " == *" install "* ]]; then
  for a in "$@"; do [[ $a == -* || $a == install || $a == *=* ]] || echo "$a" >>"$FAKE/installed"; done
fi
exit 0
EOF
cat >"$fake/sudo" <<'EOF'
#!/bin/bash
[ "$1" = -n ] && shift
if [ "$1" = true ]; then [ -e "$FAKE/sudo-asks" ] && exit 1; exit 0; fi
echo "sudo $*" >>"$FAKE/log"
# As sudo's env_reset does: the caller's DEBIAN_FRONTEND is dropped; NAME=value before the
# command is set.
assignments=()
while [[ $1 == *=* ]]; do assignments+=("$1"); shift; done
exec env -u DEBIAN_FRONTEND "${assignments[@]}" "$@"
EOF
cat >"$fake/id" <<'EOF'
#!/bin/bash
cat "$FAKE/uid"
EOF
chmod +x "$fake"/*

# A case: the uid, the installed packages, extra conditions; runs setup with no terminal on
# its standard input and leaves its status, output, the log of calls and the DEBIAN_FRONTEND
# each apt-get saw, once each, in $status, $out, $log and $frontends.
run_case() {
  local uid=$1 installed=$2
  shift 2
  export FAKE="$work/case"
  rm -rf "$FAKE"
  mkdir -p "$FAKE"
  echo "$uid" >"$FAKE/uid"
  tr ' ' '\n' <<<"$installed" >"$FAKE/installed"
  [ -z "$database" ] || echo "$database" >"$FAKE/packages"
  : >"$FAKE/log"
  local flag
  for flag in "${conditions[@]}"; do : >"$FAKE/$flag"; done
  status=0
  out=$(PATH="$fake:$path_rest" "$setup" "$@" </dev/null 2>&1) || status=$?
  log=$(cat "$FAKE/log")
  frontends=$(sort -u "$FAKE/frontend" 2>/dev/null || true)
}
conditions=()
database=""
path_rest=$PATH
mapfile -t run_list < <("$setup" --list run)
all_run="${run_list[*]}"

# Nothing missing: nothing is run and nothing is said.
run_case 0 "$all_run" run
[ "$status" = 0 ] && [ -z "$log" ] && [ -z "$out" ] || fail "all installed: status $status, log '$log', out '$out'"

# As root: apt-get, no sudo, for exactly the missing packages, named in what it says.
run_case 0 "cmake make pkg-config" run
[ "$status" = 0 ] || fail "root install failed: $out"
grep -q "install -y -qq --no-install-recommends g++ libncurses-dev$" <<<"$log" || fail "root: apt-get calls were: $log"
grep -q '^apt-get .*update' <<<"$log" || fail "root: no apt-get update before the install: $log"
! grep -q '^sudo' <<<"$log" || fail "root went through sudo: $log"
grep -q "installing .*: g++ libncurses-dev" <<<"$out" || fail "root: did not say what it installs: $out"
[ "$frontends" = noninteractive ] || fail "root: apt-get saw DEBIAN_FRONTEND '$frontends'"

# A name provided by an installed package is there; one provided by a package removed but for
# its configuration files is not.
without_npm=$("$setup" --list bench | grep -vxF npm | tr '\n' ' ')
database=$'installed\tnodejs\tnodejs-dev, npm (= 9.2.0)'
run_case 0 "$without_npm" bench
[ "$status" = 0 ] && [ -z "$log" ] || fail "npm provided by nodejs: status $status, log '$log'"
database=$'config-files\tnodejs\tnodejs-dev, npm (= 9.2.0)'
run_case 0 "$without_npm" bench
grep -q "install -y -qq --no-install-recommends npm$" <<<"$log" || fail "npm of a removed nodejs: log '$log'"
database=""

# Not root, sudo without a password: the same through sudo -n.
run_case 1000 "cmake make pkg-config g++" run
[ "$status" = 0 ] && grep -q '^sudo .*apt-get .*install .* libncurses-dev$' <<<"$log" ||
  fail "sudo -n: status $status, log: $log"
[ "$frontends" = noninteractive ] || fail "sudo -n: apt-get saw DEBIAN_FRONTEND '$frontends'"

# Not root, sudo wants a password, and no terminal to type it on: the command to run instead.
conditions=(sudo-asks)
run_case 1000 "cmake make" run
[ "$status" = 1 ] && [ -z "$log" ] || fail "sudo asks: status $status, log: $log"
grep -qF "sudo apt-get update && sudo apt-get install -y --no-install-recommends g++ pkg-config libncurses-dev" <<<"$out" ||
  fail "sudo asks: no command to run by hand: $out"

# Not root and no sudo at all: the command for root.
conditions=()
path_rest=$work/nothing-else
ln -s "$(command -v bash)" "$(command -v awk)" "$(command -v grep)" "$(command -v cat)" \
  "$(command -v tr)" "$(command -v rm)" "$(command -v mkdir)" "$fake/"
rm "$fake/sudo"
run_case 1000 "" run
[ "$status" = 1 ] && [ -z "$log" ] || fail "no sudo: status $status, log: $log"
grep -qF "  apt-get update && apt-get install -y --no-install-recommends $all_run" <<<"$out" ||
  fail "no sudo: no command for root: $out"
path_rest=$PATH

# apt-get fails: an error, and the command that failed.
conditions=(apt-fails)
run_case 0 "" run
[ "$status" = 1 ] && grep -q "could not install" <<<"$out" || fail "apt-get failing: status $status, out: $out"

# A wider profile holds each narrower one it builds on, and an unknown one is refused.
for pair in "test run" "test package" "ci test" "ci bench" "ci style" "ci fuzz" "ci pictures" "web run" "test windows" "windows run"; do
  read -r wide narrow <<<"$pair"
  missing=$(comm -13 <("$setup" --list "$wide" | sort) <("$setup" --list "$narrow" | sort))
  [ -z "$missing" ] || fail "profile $wide lacks, from $narrow: $missing"
done
status=0
"$setup" --list nosuch >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "an unknown profile gave status $status"

# The lists for those who install by hand (doc/packages.md) are these profiles: the first is
# `test`, the second what `ci` adds to it.
readme="$(dirname "$setup")/../doc/packages.md"
readme_list() {
  awk -v heading="$1" '$0 == heading {on = 1; next} on && /^```sh/ {inside = 1; next}
    inside && /^```/ {exit} inside && /apt-get install/ {sub(/.*--no-install-recommends/, ""); take = 1}
    inside && take {gsub(/\\/, ""); print}' "$readme" | tr -s ' ' '\n' | sed '/^$/d' | sort
}
first=$(readme_list '## What `make run` and `make test` need')
added=$(readme_list '## What CI, the benchmarks and the pictures add')
[ "$first" = "$("$setup" --list test | sort)" ] ||
  fail "doc/packages.md's first list is not the test profile:"$'\n'"$(diff <(echo "$first") <("$setup" --list test | sort))"
expected=$(comm -23 <("$setup" --list ci | sort) <("$setup" --list test | sort))
[ "$added" = "$expected" ] ||
  fail "doc/packages.md's second list is not what ci adds:"$'\n'"$(diff <(echo "$added") <(echo "$expected"))"
echo "test_setup: all cases pass"
