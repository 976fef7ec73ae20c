#!/usr/bin/env bash
# The Debian packages each task needs, in one list that make run, make test, make web,
# make windows and .ci/run all go through: installs the missing ones with apt-get (through sudo
# when not root), or says exactly what to run when it cannot.
# Usage: tools/setup.sh PROFILE...      install what the profiles need
#        tools/setup.sh --list PROFILE...  print their packages, one a line
# Profiles: run, package, test, bench, pictures, fuzz, style, web, windows, ci.
set -euo pipefail

# Each profile: its own packages, and the profiles it builds on (written as @name).
profile_packages() {
  case $1 in
    # Building and running the program.
    run) echo cmake make g++ pkg-config libncurses-dev ;;
    # `make package`: dpkg-buildpackage with debhelper, and the rest of debian/control's
    # Build-Depends, those of the tests it runs in dh_auto_test included.
    package) echo @run build-essential dpkg-dev debhelper libgtest-dev tmux python3 ;;
    # Everything `make test` runs: unit tests, the program in tmux and on ptys, valgrind, the
    # tools' own tests (pyte for the byte counts, PIL and the font for the pictures), the manual
    # page and the Debian package (lintian, hardening-check), and the web edition in its three engines.
    test) echo @package libgtest-dev tmux python3 python3-pyte python3-pil fonts-dejavu-core valgrind \
      man-db groff-base lintian devscripts git @web @windows ;;
    # npm builds a reference site that has a lock file (and runs Lighthouse); the site
    # itself needs no npm. nginx (with openssl's throwaway certificate) serves the site over
    # HTTP/2 beside web/serve.py.
    bench) echo @run libbenchmark-dev python3 python3-pyte time npm nginx openssl ;;
    pictures) echo @run tmux python3 python3-pil fonts-dejavu-core ;;
    fuzz) echo @run clang libclang-rt-dev ;;
    style) echo @run clang-format clang-tidy ;;
    # The page's tests run in three engines: Chromium (through ChromeDriver), Firefox ESR
    # (through its own Marionette) and WebKitGTK (WebKitWebDriver, on an Xvfb of each test's own).
    web) echo @run emscripten nodejs esbuild chromium chromium-driver python3-selenium firefox-esr \
      webkit2gtk-driver xvfb fonts-dejavu-web python3-fonttools ;;
    # `make windows`: vidorazo.exe cross-compiled with mingw-w64, its zip with the manual as text,
    # and Wine, which its tests run it under.
    windows) echo @run g++-mingw-w64-x86-64-posix wine wine64 zip man-db groff-base ;;
    # What .ci/run runs.
    ci) echo @test @bench @pictures @fuzz @style @web @windows ;;
    *) return 1 ;;
  esac
}

usage() {
  echo "usage: tools/setup.sh [--list] PROFILE...   (profiles: run, package, test, bench, pictures, fuzz, style, web, windows, ci)" >&2
  exit 2
}

# The packages of the profiles, each once, in the order first met.
resolve() {
  local name item
  for name in "$@"; do
    for item in $(profile_packages "$name"); do
      if [[ $item == @* ]]; then
        resolve "${item#@}"
      else
        echo "$item"
      fi
    done
  done
}

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
[ $# -gt 0 ] || usage
for name in "$@"; do
  profile_packages "$name" >/dev/null || { echo "setup: no profile '$name'" >&2; usage; }
done
mapfile -t packages < <(resolve "$@" | awk '!seen[$0]++')
[ ${#packages[@]} -gt 0 ] || usage
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

what="tools/setup.sh $*"
if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "setup: this is not a Debian system (no dpkg-query or apt-get); install by hand the equivalents of:" >&2
  echo "  ${packages[*]}" >&2
  exit 1
fi

# A name that an installed package provides counts as installed: apt-get could not put that
# package beside it (a nodejs built elsewhere that ships its own npm, say).
missing() {
  local installed
  installed=$(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Provides}\n' 2>/dev/null |
    awk -F '\t' '$1 == "installed" {
      print $2; n = split($3, provided, /, */)
      for (i = 1; i <= n; i++) { sub(/ .*/, "", provided[i]); print provided[i] } }' || true)
  local p
  for p in "${packages[@]}"; do
    grep -qxF -- "$p" <<<"$installed" && continue
    echo "$p"
  done
}
mapfile -t needed < <(missing)
[ ${#needed[@]} -gt 0 ] || exit 0

# Waits for another apt or dpkg run to let go of the lock rather than failing at once.
apt=(apt-get -o DPkg::Lock::Timeout=600)
# The commands to run by hand, each with the given prefix.
by_hand() { echo "  $1apt-get update && $1apt-get install -y --no-install-recommends ${needed[*]}"; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: ${needed[*]} missing, and installing them needs root (there is no sudo). As root, run:" >&2
    by_hand "" >&2
    exit 1
  elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  elif [ -t 0 ]; then
    sudo=(sudo)
    echo "setup: sudo may ask for your password"
  else
    echo "setup: ${needed[*]} missing, and sudo needs a password with no terminal to ask it on. Run:" >&2
    by_hand "sudo " >&2
    exit 1
  fi
fi

echo "setup: installing with apt-get for $what: ${needed[*]}"
export DEBIAN_FRONTEND=noninteractive
# sudo's env_reset drops what is exported, so through sudo it goes on the command line.
[ ${#sudo[@]} -eq 0 ] || sudo+=(DEBIAN_FRONTEND=noninteractive)
if ! "${sudo[@]}" "${apt[@]}" update -qq || ! "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${needed[@]}"; then
  echo "setup: apt-get could not install them; the command was:" >&2
  by_hand "${sudo:+sudo }" >&2
  exit 1
fi
mapfile -t still < <(missing)
if [ ${#still[@]} -gt 0 ]; then
  echo "setup: still not installed after apt-get: ${still[*]}" >&2
  exit 1
fi
