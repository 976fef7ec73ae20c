#!/usr/bin/env bash
# Builds the key input fuzzer with clang (libFuzzer, ASan, UBSan) and runs it for a bounded
# time, 60 s unless given: tests/fuzz/run.sh [seconds]. New finds go to a working corpus in
# the build directory; an input that breaks a rule or crashes is written to tests/fuzz/corpus/,
# where the console tests replay it from then on: commit it with the fix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-60}"
build="${FUZZ_BUILD:-$root/build-fuzz}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVIDORAZO_FUZZ=ON -DVIDORAZO_SANITIZE=ON >/dev/null
cmake --build "$build" --target key_input_fuzzer -j "$(nproc 2>/dev/null || echo 2)"

work="$build/fuzz-corpus"
mkdir -p "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
"$build/tests/key_input_fuzzer" -max_total_time="$seconds" -max_len=512 -timeout=10 \
  -dict="$here/escapes.dict" -artifact_prefix="$here/corpus/found-" -print_final_stats=1 \
  "$work" "$here/corpus"
