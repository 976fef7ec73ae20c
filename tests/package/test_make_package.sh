#!/usr/bin/env bash
# `make package` in a build folder of its own on a machine with no GoogleTest (hidden from
# CMake here), as the package profile of tools/setup.sh leaves it: the package is made.
# Usage: test_make_package.sh   (exit 77 when dpkg-shlibdeps or dpkg-deb is missing)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-shlibdeps dpkg-deb cpack; do
  command -v "$tool" >/dev/null || { echo "test_make_package: $tool not installed, skipped"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "test_make_package: $*" >&2; exit 1; }

# Run from make test, the outer make's job server is not this make's.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$source_dir" --no-print-directory package \
  BUILD="$scratch/build" SETUP=true JOBS=4 CMAKE_FLAGS=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  >"$scratch/make.log" 2>&1 || fail "make package failed:"$'\n'"$(tail -30 "$scratch/make.log")"
debs=("$scratch"/build/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in the build folder:"$'\n'"$(tail -30 "$scratch/make.log")"
[ "$(dpkg-deb -f "${debs[0]}" Package)" = vidorazo ] || fail "$(basename "${debs[0]}") is not vidorazo's package"
echo "test_make_package: $(basename "${debs[0]}") made with no GoogleTest"
