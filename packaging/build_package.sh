#!/usr/bin/env bash
# Builds the source and binary packages with dpkg-buildpackage and leaves its results (the
# .deb files, .dsc, tarball, .buildinfo and .changes) in OUT. dpkg-buildpackage writes beside
# the folder it builds, so it builds a copy of the sources made under OUT: the files git
# tracks or would (untracked, not ignored), or, where the sources are not a git checkout's top
# (an unpacked tarball, say), all but build folders (packaging/source_files.sh).
# Usage: packaging/build_package.sh OUT [dpkg-buildpackage options]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 OUT [dpkg-buildpackage options]" >&2; exit 2; }
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
work="$out/dpkg-buildpackage"
copy="$work/vidorazo-$version"
rm -rf "$work"
mkdir -p "$copy"

# OUT itself is never copied, wherever it is.
inside=${out#"$src"/}
[ "$inside" != "$out" ] || inside=""
"$src/packaging/source_files.sh" "$src" "$inside" | (cd "$src" && tar --null --no-recursion -T - -cf -) | tar -xf - -C "$copy"

(cd "$copy" && dpkg-buildpackage -us -uc "$@")

changes="vidorazo_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
mapfile -t files < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$work/$changes")
for f in "$changes" "${files[@]}"; do
  mv -f "$work/$f" "$out/"
done
rm -rf "$work"
echo "build_package: $(printf '%s ' "${files[@]}")in $out"
