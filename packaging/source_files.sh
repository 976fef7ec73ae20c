#!/usr/bin/env bash
# Lists the files of the source tree at ROOT, NUL-separated and relative to it, that a copy of
# the sources holds. At the top of a git work tree, those git tracks or would (untracked, not
# ignored); anywhere else, every file but build folders and git's own. A tree inside another
# one's work tree (an unpacked tarball there, the copy a package build makes under build/) is
# not that checkout's sources, and git lists none of it, so it is read from the folder.
# SKIP, a folder relative to ROOT, is left out (the folder the copy is made in).
# Usage: packaging/source_files.sh ROOT [SKIP]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 ROOT [SKIP]" >&2; exit 2; }
root=$(cd "$1" && pwd -P)
skip=${2:-}

top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null || true)
if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$root" ]; then
  # A file deleted but not yet committed is still in the index.
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      if [ -e "$root/$f" ] && { [ -z "$skip" ] || [[ $f != "$skip"/* ]]; }; then printf '%s\0' "$f"; fi
    done
else
  (cd "$root" && find . -mindepth 1 \( -path ./.git -o -path './build*' -o -path ./out -o -path './obj-*' \
    -o -path ./debian/.debhelper -o -path ./debian/vidorazo -o -path ./debian/tmp ${skip:+-o -path "./$skip"} \) -prune \
    -o ! -type d -printf '%P\0')
fi
