#!/usr/bin/env bash
# The Debian packages as `make package` makes them with dpkg-buildpackage, checked as a Debian
# maintainer would:
# - built twice, in different folders at different times, with another time zone, umask and
#   locale: the first as a newcomer builds it, `make package` in a fresh git clone of the sources
#   as they are here, into the clone's own build/, with its tests in dh_auto_test; the second
#   from the source tarball the first made, unpacked in an ignored folder of that clone, into a
#   folder elsewhere, with DEB_BUILD_OPTIONS=nocheck and the nocheck profile, which builds and
#   runs no test; the .deb files are byte-identical;
# - neither build goes near the web or the Windows edition;
# - lintian --pedantic on the .changes (source and binaries) with no error or warning;
# - what the package declares and holds, and hardening-check on its program, whose hardening
#   options are those a plain cmake build given no flags gets;
# - installed into a scratch dpkg root, where debian/tests runs against the installed program.
# Usage: test_package.sh   (exit 77 when a tool it needs is missing)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-buildpackage dh lintian hardening-check readelf tmux cmake git; do
  command -v "$tool" >/dev/null || { echo "test_package: $tool not installed, skipped"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "test_package: $*" >&2; exit 1; }
say() { echo "test_package: $*"; }

# make_package SOURCES OUT LOG [VAR=value...]: make package in SOURCES, into OUT unless it is
# empty (then the Makefile's own build/), with the environment given; run from make test, the
# outer make's job server is not this make's.
make_package() {
  local sources=$1 out=$2 log=$3
  shift 3
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$@" make -C "$sources" --no-print-directory package \
    ${out:+BUILD="$out"} SETUP=true JOBS=4 >"$log" 2>&1 ||
    fail "make package in $sources failed:"$'\n'"$(tail -40 "$log")"
  [ ! -e "${out:-$sources/build}/dpkg-buildpackage" ] || fail "make package left its copy of the sources in ${out:-$sources/build}"
}

# The sources as they are here, uncommitted changes and all, committed to a scratch repository
# and cloned from it.
origin=$scratch/origin
mkdir -p "$origin"
"$source_dir/packaging/source_files.sh" "$source_dir" | (cd "$source_dir" && tar --null --no-recursion -T - -cf -) |
  tar -xf - -C "$origin"
git -C "$origin" init -q
git -C "$origin" add -A
git -C "$origin" -c user.name=test -c user.email=test@example.invalid -c commit.gpgsign=false commit -q --no-verify -m sources
clone=$scratch/clone/vidorazo
git clone -q "$origin" "$clone"
first=$clone/build
make_package "$clone" "" "$scratch/first.log"
grep -q '^100% tests passed' "$scratch/first.log" ||
  fail "the first build ran no tests in dh_auto_test:"$'\n'"$(grep -A3 dh_auto_test "$scratch/first.log")"
say "built in a fresh clone with its tests: $(grep '^100% tests passed' "$scratch/first.log")"

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tarballs=("$first/vidorazo_$version".tar.*)
[ -f "${tarballs[0]}" ] || fail "the first build made no source tarball: $(ls "$first")"
tarball_tree=$clone/build-tarball
mkdir -p "$tarball_tree"
tar -xf "${tarballs[0]}" -C "$tarball_tree"
second=$scratch/elsewhere/second
mkdir -p "$scratch/elsewhere"
(umask 0002 && make_package "$tarball_tree/vidorazo-$version" "$second" "$second.log" TZ=Pacific/Kiritimati LC_ALL=C LANG=C \
  DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck)
! grep -Eq 'tests passed|Test +#|_tests\.dir' "$second.log" || fail "the nocheck build built or ran tests"
say "built from the unpacked tarball with nocheck, no test built or run"
for log in "$scratch/first.log" "$second.log"; do
  ! grep -Eiq '\bnpm\b|emcmake|web_edition|em\+\+' "$log" || fail "a package build reached for the web edition: $(grep -Ei '\bnpm\b|emcmake|web_edition|em\+\+' "$log" | head -3)"
  ! grep -Eq 'mingw|windows_edition|\bwine\b' "$log" || fail "a package build reached for the Windows edition: $(grep -E 'mingw|windows_edition|\bwine\b' "$log" | head -3)"
done

# Byte-identical, one by one.
mapfile -t debs < <(cd "$first" && ls -- *.deb)
[ ${#debs[@]} -gt 0 ] || fail "no .deb in $first"
[ "$(cd "$second" && ls -- *.deb)" = "$(printf '%s\n' "${debs[@]}")" ] || fail "the two builds made different .deb files"
for deb in "${debs[@]}"; do
  cmp -s "$first/$deb" "$second/$deb" ||
    fail "$deb differs between the two builds:"$'\n'"$(diff <(dpkg-deb -c "$first/$deb") <(dpkg-deb -c "$second/$deb"))"
done
say "reproducible: ${debs[*]} byte-identical"

changes=("$first"/*.changes)
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "${changes[0]}" \
  >"$scratch/lintian.log" 2>&1 || fail "lintian:"$'\n'"$(cat "$scratch/lintian.log")"
sed 's/^/test_package: lintian: /' "$scratch/lintian.log" | grep -v 'root privileges' || true

# What the package declares.
deb=$first/vidorazo_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "no $(basename "$deb") among ${debs[*]}"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
say "Depends: $depends"
[ "$(field Package)" = vidorazo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version '$(field Version)', changelog '$version'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# What it holds: a game's program in /usr/games, the manual page and the changelog gzipped.
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for path in ./usr/games/vidorazo ./usr/share/man/man6/vidorazo.6.gz \
  ./usr/share/doc/vidorazo/copyright ./usr/share/doc/vidorazo/changelog.gz; do
  grep -qx "$path" "$scratch/contents" || fail "$path missing from the package:"$'\n'"$(cat "$scratch/contents")"
done
! grep -q '^\./usr/bin/' "$scratch/contents" || fail "the package has /usr/bin"
unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/games/vidorazo
gzip -dc "$unpacked/usr/share/man/man6/vidorazo.6.gz" | cmp -s - "$source_dir/doc/vidorazo.6" ||
  fail "the packaged manual page differs from doc/vidorazo.6"

# Every ncurses library the program links (ncursesw, or only its terminfo part, libtinfo) and
# the C++ runtime are declared by their Debian package names.
readelf -d "$program" >"$scratch/dynamic"
mapfile -t libs < <(sed -n 's/.*Shared library: \[lib\(ncursesw\|ncurses\|tinfo\|stdc++\)\.so\.\([0-9]*\)\]/lib\1\2/p' \
  "$scratch/dynamic")
[ ${#libs[@]} -ge 2 ] || fail "the program links no ncurses library or no C++ runtime:"$'\n'"$(cat "$scratch/dynamic")"
for lib in "${libs[@]}"; do
  grep -Eq "(^|, )${lib//+/\\+}( |,|\$)" <<<"$depends" || fail "Depends does not name $lib, which the program links"
done

# The hardening Debian's policy asks for. Control-flow protection is not asked: Debian 12's C
# start files carry no CET marking, so the linker can mark no program with it.
hardening-check --nocfprotection "$program" >"$scratch/hardening.log" 2>&1 ||
  fail "hardening-check:"$'\n'"$(cat "$scratch/hardening.log")"
sed 's/^/test_package: /' "$scratch/hardening.log"
# The options each object was compiled with, from its debugging information.
hardening_options() {
  readelf --debug-dump=info "$1" 2>/dev/null | sed -n 's/.*DW_AT_producer.*: GNU C++[0-9]* //p' |
    tr ' ' '\n' | grep -E '^-f(stack-protector|stack-clash-protection|cf-protection)' | sort -u
}
dpkg-deb -x "$first/vidorazo-dbgsym_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb" "$scratch/dbgsym"
packaged=$(hardening_options "$(find "$scratch/dbgsym" -name '*.debug' | head -1)")
grep -qx -- -fstack-clash-protection <<<"$packaged" || fail "the package was built without -fstack-clash-protection: $packaged"
# A plain build, the environment giving no flags.
plain=$scratch/plain
if ! env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u CFLAGS cmake -S "$source_dir" -B "$plain" -DBUILD_TESTING=OFF \
  >"$plain.log" 2>&1 || ! cmake --build "$plain" -j 4 --target vidorazo >>"$plain.log" 2>&1; then
  fail "the plain build failed:"$'\n'"$(tail -30 "$plain.log")"
fi
hardening-check --nocfprotection "$plain/vidorazo" >"$scratch/plain-hardening.log" 2>&1 ||
  fail "hardening-check on a plain cmake build:"$'\n'"$(cat "$scratch/plain-hardening.log")"
[ "$(hardening_options "$plain/vidorazo")" = "$packaged" ] ||
  fail "a plain build's hardening options differ from the package's:"$'\n'"$(diff <(echo "$packaged") <(hardening_options "$plain/vidorazo"))"
say "a plain cmake build passes hardening-check too, with the same options: ${packaged//$'\n'/ }"

# dpkg itself into a private database under a scratch root: the host's is never touched. The
# scratch root has no other package, so only the dependency check is forced.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
  fail "dpkg --root -i failed:"$'\n'"$(cat "$scratch/dpkg.log")"
dpkg --root="$root" --verify vidorazo >"$scratch/verify.log" 2>&1 ||
  fail "installed files differ from the package's md5sums:"$'\n'"$(cat "$scratch/verify.log")"
[ -x "$root/usr/games/vidorazo" ] || fail "dpkg --root installed no usr/games/vidorazo"

# The package's own tests, as autopkgtest would run them, against the program installed there.
mapfile -t tests < <(sed -n 's/^Tests: *//p' "$source_dir/debian/tests/control" | tr -s ' ,' '\n' | sed '/^$/d')
[ ${#tests[@]} -gt 0 ] || fail "debian/tests/control names no test"
for name in "${tests[@]}"; do
  AUTOPKGTEST_TMP=$(mktemp -d "$scratch/autopkgtest.XXXXXX") VIDORAZO="$root/usr/games/vidorazo" \
    "$source_dir/debian/tests/$name" >"$scratch/$name.log" 2>&1 ||
    fail "debian/tests/$name failed on the installed program:"$'\n'"$(cat "$scratch/$name.log")"
  say "debian/tests/$name passes on the installed program"
done
