#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and checks it as a Debian
# maintainer would: lintian with no error or warning, hardening-check, what it declares (the
# runtime libraries among its dependencies) and holds; then installs it into a scratch root and
# runs the installed program in tmux at 80x25 until its first screen shows.
# Usage: test_package.sh [build dir]
#   (default: build; exit 77 when tmux, dpkg-deb, readelf or lintian is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)

for tool in tmux dpkg-deb cpack readelf lintian; do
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
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
is_on() { [[ "$(cache "$1")" =~ ^(ON|on|On|TRUE|true|1|YES|yes)$ ]]; }

# Built into the scratch folder, so that a `make package` of the same build is not disturbed.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed:"$'\n'"$(cat "$scratch/cpack.log" "$scratch"/out/_CPack_Packages/*/DEB/*.log 2>/dev/null)"
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
echo "test_package: built $(basename "$deb")"

# Errors and warnings fail; the informational tags are shown for the log. A build without the
# hardening flags was asked for by its configuration, so lintian is not asked about them.
suppress=()
is_on VIDORAZO_HARDENING || suppress=(--suppress-tags hardening-no-relro,hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie)
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "${suppress[@]}" "$deb" \
  >"$scratch/lintian.log" 2>&1 || fail "lintian:"$'\n'"$(cat "$scratch/lintian.log")"
sed 's/^/test_package: lintian: /' "$scratch/lintian.log" | grep -v 'root privileges' || true

# What the package declares.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
depends=$(field Depends)
echo "test_package: Depends: $depends"
[ "$(field Package)" = vidorazo ] || fail "Package is '$(field Package)'"
[ -n "$version" ] && [ "$(field Version)" = "$version" ] || fail "Version '$(field Version)', project '$version'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# What it holds: a game's program in /usr/games, the manual page and the changelog gzipped.
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for path in ./usr/games/vidorazo ./usr/share/man/man6/vidorazo.6.gz \
  ./usr/share/doc/vidorazo/copyright ./usr/share/doc/vidorazo/changelog.gz; do
  grep -qx "$path" "$scratch/contents" || fail "$path missing from the package:"$'\n'"$(cat "$scratch/contents")"
done
! grep -q '^\./usr/bin/' "$scratch/contents" || fail "the package still has /usr/bin"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/vidorazo"
gzip -dc "$root/usr/share/man/man6/vidorazo.6.gz" | cmp -s - "$source_dir/doc/vidorazo.6" ||
  fail "packaged manual page differs from doc/"

# Every ncurses library the program links (ncursesw itself, or only its terminfo part,
# libtinfo) must be declared by its Debian package name, lib<name><soversion>; the C++ runtime
# is a shared library unless the build asked for it linked in.
readelf -d "$program" >"$scratch/dynamic"
mapfile -t curses_libs < <(sed -n 's/.*Shared library: \[lib\(ncursesw\|ncurses\|tinfo\)\.so\.\([0-9]*\)\]/lib\1\2/p' \
  "$scratch/dynamic")
[ ${#curses_libs[@]} -gt 0 ] || fail "the program links no ncurses library"
for lib in "${curses_libs[@]}"; do
  grep -Eq "(^|, )$lib( |,|\$)" <<<"$depends" || fail "Depends does not name $lib, which the program links"
done
if is_on VIDORAZO_STATIC_RUNTIME && ! is_on VIDORAZO_SANITIZE; then
  ! grep -q 'Shared library: \[libstdc++' "$scratch/dynamic" || fail "the C++ runtime was to be linked in"
else
  grep -q 'Shared library: \[libstdc++\.so\.6\]' "$scratch/dynamic" || fail "the C++ runtime is not linked dynamically"
  grep -Eq '(^|, )libstdc\+\+6( |,|$)' <<<"$depends" || fail "Depends does not name libstdc++6"
fi

# The hardening Debian's policy asks for. Control-flow protection is not asked: Debian 12's C
# start files carry no CET marking, so the linker can mark no program with it. Fortify needs an
# optimised build, and the sanitizers replace the functions it would check.
# Without hardening-check the other checks still run, and the test ends as skipped, not passed.
unchecked=""
if is_on VIDORAZO_HARDENING && ! command -v hardening-check >/dev/null; then
  unchecked="hardening-check (devscripts) is not installed: the hardening was not checked"
elif is_on VIDORAZO_HARDENING; then
  skip=(--nocfprotection)
  if is_on VIDORAZO_SANITIZE || ! [[ "$(cache CMAKE_BUILD_TYPE)" =~ ^(Release|RelWithDebInfo|MinSizeRel)$ ]]; then
    skip+=(--nofortify)
  fi
  hardening-check "${skip[@]}" "$program" >"$scratch/hardening.log" 2>&1 ||
    fail "hardening-check:"$'\n'"$(cat "$scratch/hardening.log")"
  echo "test_package: hardening-check ${skip[*]}: all found"
fi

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
  dpkg --root="$dpkgroot" --verify vidorazo >"$scratch/verify.log" 2>&1 ||
    fail "installed files differ from the package's md5sums:"$'\n'"$(cat "$scratch/verify.log")"
  [ -x "$dpkgroot/usr/games/vidorazo" ] || fail "dpkg --root installed no usr/games/vidorazo"
  echo "test_package: dpkg --root installs it"
fi

# The unpacked program, in a private tmux server, until its first screen shows. The options
# are set before the pane starts, so a program that dies at once still leaves its pane to read.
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
if [ -n "$unchecked" ]; then
  echo "test_package: skipped: $unchecked"
  exit 77
fi
