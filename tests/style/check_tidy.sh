#!/usr/bin/env bash
# Fails, listing the warnings, when clang-tidy (.clang-tidy) finds anything in the project's
# sources. Uses the compile commands of a configured build directory.
# Usage: check_tidy.sh [build dir]   (default: build; exit 77 when clang-tidy is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
. "$here/project_sources.sh"

clang_tidy=${CLANG_TIDY:-clang-tidy}
if ! command -v "$clang_tidy" >/dev/null; then
  echo "check_tidy: $clang_tidy not found, skipped"
  exit 77
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check_tidy: $build/compile_commands.json missing; configure the build first" >&2
  exit 2
fi

# Only the translation units that are the project's own and that the build compiles.
mapfile -t units < <(comm -12 \
  <(project_sources "$root" | grep '\.cpp$' | sed "s|^|$root/|" | sort) \
  <(python3 -c 'import json,sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' \
      "$build/compile_commands.json" | sort -u))
if [ ${#units[@]} -eq 0 ]; then
  echo "check_tidy: no project sources in $build/compile_commands.json" >&2
  exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# One report per unit; a unit that clang-tidy cannot compile is listed in "failed".
printf '%s\n' "${units[@]}" | xargs -P "$jobs" -I{} sh -c '
  log="$3/$(printf %s "$2" | tr / _).log"
  "$0" -p "$1" --quiet --use-color=false "$2" >"$log" 2>&1 || printf "%s\n" "$2" >>"$3/failed"
' "$clang_tidy" "$build" {} "$out"

# A header's warning comes once per unit that includes it: keep each diagnostic once, with
# the source lines and notes that follow it.
cat "$out"/*.log | awk '
  / (warning|error): / { key = $0; keep = !(key in seen); seen[key] = 1; if (keep) n++ }
  /^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/ || /^Suppressed [0-9]+ warnings/ ||
    /^Use -header-filter=/ || /^Error while processing/ { keep = 0; next }
  keep { print }
  END { print n + 0 > "/dev/stderr" }
' 2>"$out/count"
count=$(cat "$out/count")
failed=0
[ -f "$out/failed" ] && failed=$(wc -l <"$out/failed")

echo "check_tidy: $("$clang_tidy" --version | grep -i version | head -n1 | sed 's/^ *//')"
echo "check_tidy: ${#units[@]} units, $count distinct diagnostics, $failed units failed"
[ "$count" -eq 0 ] && [ "$failed" -eq 0 ]
