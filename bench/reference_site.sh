#!/usr/bin/env bash
# Builds the web site of an earlier commit of this repository (the web bench's reference) from
# `git archive` of that commit, with its own build (and its own npm packages, npm ci pinned by
# its lock file, where that commit had any), into DIR, and prints the site's folder. A build
# already in DIR is reused. When it cannot build (no git history holding the commit, no npm or
# emscripten, a failed build) it says why on stderr and prints nothing, and the bench goes on
# without a reference.
# Usage: bench/reference_site.sh COMMIT DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: bench/reference_site.sh COMMIT DIR" >&2; exit 2; }
commit=$1
root=$(cd "$(dirname "$0")/.." && pwd)
skip() {
  echo "bench: $*; the web times are shown unjudged" >&2
  exit 0
}

git -C "$root" rev-parse -q --verify "$commit^{commit}" >/dev/null 2>&1 ||
  skip "no git history holding commit $commit, the reference site's sources"
if git -C "$root" cat-file -e "$commit:web/package-lock.json" 2>/dev/null; then
  command -v npm >/dev/null || skip "no npm (apt-get install npm) for the reference site's packages"
fi
command -v emcmake >/dev/null || skip "no emscripten to build the reference site"
mkdir -p "$2"
dir=$(cd "$2" && pwd)
if [ ! -f "$dir/src/CMakeLists.txt" ]; then
  # Unpacked aside and moved in whole, so an interrupted unpack is not taken for sources.
  rm -rf "$dir/src" "$dir/src.part"
  mkdir "$dir/src.part"
  git -C "$root" archive "$commit" | tar -x -C "$dir/src.part"
  mv "$dir/src.part" "$dir/src"
fi
log=$dir/build.log
if ! { [ -f "$dir/build/CMakeCache.txt" ] ||
  emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DVIDORAZO_TESTS=OFF; } >"$log" 2>&1 ||
  ! cmake --build "$dir/build" -j "${JOBS:-4}" --target site >>"$log" 2>&1 ||
  [ ! -f "$dir/build/site/index.html" ]; then
  tail -20 "$log" >&2
  skip "the reference site of $commit did not build (all of it in $log)"
fi
echo "$dir/build/site"
