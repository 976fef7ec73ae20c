#!/usr/bin/env bash
# What `make package` installs first (tools/setup.sh package) holds build-essential and every
# Build-Depends of debian/control, the test-only ones among them, so that the package builds,
# its tests in dh_auto_test, on a machine set up that way.
# Usage: test_build_depends.sh   (exit 77 when dpkg-dev's perl modules are missing)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
perl -MDpkg::Deps -e 1 2>/dev/null || { echo "test_build_depends: no Dpkg::Deps (dpkg-dev), skipped"; exit 77; }
fail() { echo "test_build_depends: $*" >&2; exit 1; }

# The package names, with no version, architecture or profile; debhelper-compat is debhelper's.
mapfile -t needed < <(perl -MDpkg::Control::Info -MDpkg::Deps -e '
  my $source = Dpkg::Control::Info->new($ARGV[0])->get_source;
  my $deps = deps_parse($source->{"Build-Depends"}, build_dep => 1, reduce_restrictions => 1);
  die "Build-Depends do not parse\n" unless $deps;
  deps_iterate($deps, sub { print "$_[0]->{package}\n"; 1 });' "$source_dir/debian/control" |
  sed 's/^debhelper-compat$/debhelper/')
[ ${#needed[@]} -gt 0 ] || fail "no Build-Depends read from debian/control"
profile=$("$source_dir/tools/setup.sh" --list package)
for package in build-essential "${needed[@]}"; do
  grep -qxF -- "$package" <<<"$profile" || fail "tools/setup.sh package lacks $package, which the package build needs"
done
echo "test_build_depends: the package profile holds build-essential and ${needed[*]}"
