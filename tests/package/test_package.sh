#!/usr/bin/env bash
# Builds the Debian package from a configured build directory, checks what it declares (the
# ncurses runtime library among its dependencies) and holds, unpacks it into a scratch root and runs the unpacked program in tmux at 80x25 until
# its first screen shows.
# Usage: test_package.sh [build dir]   (default: build; exit 77 when tmux or dpkg-deb is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)

for tool in tmux dpkg-deb cpack; do
  command -v "$tool" >/dev/null || { echo "test_package: $tool not installed, skipped"; exit 77; }
done

scratch=$(mktemp -d)
socket="vidorazo-package-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "test_package: $*" >&2; exit 1; }

# Built into the scratch folder, so that a `make package` of the same build is not disturbed.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed:"$'\n'"$(cat "$scratch/cpack.log" "$scratch"/out/_CPack_Packages/*/DEB/*.log 2>/dev/null)"
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
echo "test_package: built $(basename "$deb")"

# What the package declares.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
depends=$(field Depends)
echo "test_package: Depends: $depends"
[ "$(field Package)" = vidorazo ] || fail "Package is '$(field Package)'"
[ -n "$version" ] && [ "$(field Version)" = "$version" ] || fail "Version '$(field Version)', project '$version'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Every ncurses library the program links (ncursesw itself, or only its terminfo part,
# libtinfo) must be declared by its Debian package name, lib<name><soversion>.
command -v readelf >/dev/null || { echo "test_package: readelf not installed, skipped"; exit 77; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/vidorazo >"$scratch/vidorazo.bin"
mapfile -t curses_libs < <(readelf -d "$scratch/vidorazo.bin" |
  sed -n 's/.*Shared library: \[lib\(ncursesw\|ncurses\|tinfo\)\.so\.\([0-9]*\)\]/lib\1\2/p')
[ ${#curses_libs[@]} -gt 0 ] || fail "the program links no ncurses library"
for lib in "${curses_libs[@]}"; do
  grep -Eq "(^|, )$lib( |,|\$)" <<<"$depends" || fail "Depends does not name $lib, which the program links"
done

# What it holds.
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for path in ./usr/bin/vidorazo ./usr/share/man/man6/vidorazo.6; do
  grep -qx "$path" "$scratch/contents" || fail "$path missing from the package:"$'\n'"$(cat "$scratch/contents")"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
cmp -s "$root/usr/share/man/man6/vidorazo.6" "$here/../../doc/vidorazo.6" || fail "packaged manual page differs from doc/"

# dpkg itself into a private database under the scratch root: the host's is never touched.
# The scratch root has no other package, so only the dependency check is forced.
if command -v dpkg >/dev/null; then
  dpkgroot="$scratch/dpkgroot"
  mkdir -p "$dpkgroot/var/lib/dpkg/info" "$dpkgroot/var/lib/dpkg/updates" "$dpkgroot/var/lib/dpkg/triggers"
  : >"$dpkgroot/var/lib/dpkg/status"
  : >"$dpkgroot/var/lib/dpkg/available"
  dpkg --root="$dpkgroot" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
    fail "dpkg --root -i failed:"$'\n'"$(cat "$scratch/dpkg.log")"
  dpkg --root="$dpkgroot" -s vidorazo | grep -qx 'Status: install ok installed' ||
    fail "dpkg does not list vidorazo as installed in the scratch root"
  [ -x "$dpkgroot/usr/bin/vidorazo" ] || fail "dpkg --root installed no usr/bin/vidorazo"
  echo "test_package: dpkg --root installs it"
fi

# The unpacked program, in a private tmux server, until its first screen shows. The options
# are set before the pane starts, so a program that dies at once still leaves its pane to read.
program="$root/usr/bin/vidorazo"
tmux -L "$socket" -f /dev/null start-server \; set -g exit-empty off \; set -g status off \; \
  set -g remain-on-exit on \; new-session -d -s pkg -x 80 -y 25 \
  -e TERM=xterm-256color -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
  "'$program'; echo \$? >'$scratch/status'"
deadline=$((SECONDS + 30))
while :; do
  screen=$(tmux -L "$socket" capture-pane -p -t pkg 2>/dev/null || true)
  if grep -q -e 'V I D O R A Z O' -e 'NOMBRE Y APELLIDOS = ' <<<"$screen"; then break; fi
  if [ "$(tmux -L "$socket" display -p -t pkg '#{pane_dead}' 2>/dev/null)" = 1 ] || [ $SECONDS -ge $deadline ]; then
    status=$(cat "$scratch/status" 2>/dev/null || echo "none yet")
    fail "the installed program showed no first screen (exit status: $status); the pane holds:"$'\n'"$screen"
  fi
  sleep 0.1
done
echo "test_package: the installed program drew its first screen"
