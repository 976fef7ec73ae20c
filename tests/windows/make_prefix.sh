#!/usr/bin/env bash
# A fresh Wine prefix for the Windows edition's tests: Wine's first start in it (wineboot) is
# made once here and timed, apart from the tests' own time. Then one wineserver is started for
# the prefix that stays until the cleanup ends it (wineserver -k): one that ends when idle would
# drop a test that connects just as it goes, which a loaded machine makes likely.
# Usage: make_prefix.sh PREFIX WINEBOOT WINESERVER
set -euo pipefail
prefix=$1 wineboot=$2 wineserver=$3
export WINEPREFIX=$prefix WINEDEBUG=-all
[ ! -d "$prefix" ] || "$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
start=$(date +%s.%N)
"$wineboot" --init </dev/null >/dev/null 2>&1
# wineboot returns before the prefix is written out: its server ends once all is on disk.
"$wineserver" -w
end=$(date +%s.%N)
[ -f "$prefix/system.reg" ] || { echo "FAIL: wineboot left no prefix in $prefix"; exit 1; }
# Its output is not a test's: ctest waits for what a test started to close that. Wine's own
# services, which stay as long as the server, are started here for the same reason: the first
# test would start them otherwise, and they would hold its output.
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wineboot" </dev/null >/dev/null 2>&1
awk -v s="$start" -v e="$end" 'BEGIN { printf "Wine prefix made in %.1f s (its first start, apart from the tests)\n", e - s }'
