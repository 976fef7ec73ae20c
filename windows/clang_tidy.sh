#!/bin/sh
# clang-tidy for the Windows edition's compile commands: clang is told mingw-w64's target and
# where its C++ library and C headers are, which g++ knows itself (so they are asked of it, for
# whichever GCC version is installed), and to pass over g++'s own warning options.
#   CLANG_TIDY=windows/clang_tidy.sh tests/style/check_tidy.sh build-windows
set -eu
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
searched=$("$cxx" -E -x c++ -v /dev/null 2>&1 | sed -n '/<\.\.\.> search starts here:/,/End of search list/p')
extra="--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-Wno-unknown-warning-option"
# The C++ library's folders and the C headers', not GCC's own compiler headers, which are clang's.
for dir in $(printf '%s\n' "$searched" | grep -e '/include/c++' -e 'x86_64-w64-mingw32/include$'); do
  extra="$extra --extra-arg=-isystem$(cd "$dir" && pwd)"
done
# shellcheck disable=SC2086 # one argument per flag
exec clang-tidy $extra "$@"
