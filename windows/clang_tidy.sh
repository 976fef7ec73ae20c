#!/bin/sh
# clang-tidy for the Windows edition's compile commands: clang is told mingw-w64's target and
# where its C++ library is, which g++ knows itself, and to pass over g++'s own warning options.
#   CLANG_TIDY=windows/clang_tidy.sh tests/style/check_tidy.sh build/windows
set -eu
gcc=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
exec clang-tidy --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-Wno-unknown-warning-option \
  --extra-arg=-isystem"$gcc/include/c++" --extra-arg=-isystem"$gcc/include/c++/x86_64-w64-mingw32" \
  --extra-arg=-isystem/usr/x86_64-w64-mingw32/include "$@"
