#!/bin/sh
# clang-tidy for the web build's compile commands: em++ adds its target, sysroot and defines
# itself, so they are handed to clang-tidy here.
#   CLANG_TIDY=web/clang_tidy.sh tests/style/check_tidy.sh build-web
set -eu
extra=""
for flag in $(em++ --cflags); do
  extra="$extra --extra-arg=$flag"
done
# shellcheck disable=SC2086 # one argument per flag
exec clang-tidy $extra "$@"
