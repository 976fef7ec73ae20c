#!/usr/bin/env bash
# Fails, showing the diff, when a project source is not formatted as .clang-format says.
# Usage: check_format.sh [source root]   (exit 77 when clang-format is missing)
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
. "$(dirname "$0")/project_sources.sh"

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check_format: $clang_format not found, skipped"
  exit 77
fi

cd "$root"
mapfile -t files < <(project_sources "$root")
if [ ${#files[@]} -eq 0 ]; then
  echo "check_format: no sources found under $root" >&2
  exit 2
fi

unclean=0
for f in "${files[@]}"; do
  if ! "$clang_format" --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" -; then
    unclean=$((unclean + 1))
  fi
done

echo "check_format: $("$clang_format" --version | head -n1)"
echo "check_format: ${#files[@]} files, $unclean not formatted"
[ "$unclean" -eq 0 ]
