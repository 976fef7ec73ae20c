#!/usr/bin/env bash
# Fails, naming the file and line, when a source includes a header of a layer it must not
# reach (or, in a portable layer, a header of the operating system or of a library), and when
# a layer's library does not link exactly the layers whose headers its sources include (or links
# ncurses, which is the terminal's alone).
# Usage: check_layers.sh [source root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
. "$(dirname "$0")/project_sources.sh"

# The folders each layer's sources may include, its own first.
declare -A may_include=(
  [console]="console"
  [numerology]="numerology"
  [pages]="pages console numerology"
  [flow]="flow pages numerology console"
  [terminal]="terminal console"
  [reading]="reading flow pages numerology console"
  [web]="web flow pages numerology console"
  [app]="app terminal reading flow pages numerology console"
)
# Layers that must build anywhere: of the headers in angle brackets, only the C++ library's.
portable=" console numerology pages flow reading "

cd "$root"
broken=0
declare -A reached=()  # "layer other" for every include of another layer's header

report() {
  echo "$1: $2"
  broken=$((broken + 1))
}

while read -r file; do
  layer=${file%%/*}
  [ -n "${may_include[$layer]+set}" ] || continue
  while IFS=: read -r line text; do
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"/]+)/[^\"]*\" ]]; then
      other=${BASH_REMATCH[1]}
      if [[ " ${may_include[$layer]} " != *" $other "* ]]; then
        report "$file:$line" "includes \"$other/...\": $layer may include only ${may_include[$layer]}"
      elif [ "$other" != "$layer" ]; then
        reached["$layer $other"]=1
      fi
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [[ $portable == *" $layer "* && ! $header =~ ^[a-z_]+$ ]]; then
        report "$file:$line" "includes <$header>: $layer uses the C++ library alone"
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(project_sources "$root")

# Each layer's library, vidorazo_<layer>, and the layer libraries it links, from every CMakeLists.
mapfile -t cmake_files < <(find . -name CMakeLists.txt -not -path './build*' -not -path './.git/*')
links=$(cat "${cmake_files[@]}" | awk '
  { text = text " " $0 }
  END {
    while (match(text, /target_link_libraries\([^)]*\)/)) {
      call = substr(text, RSTART + 22, RLENGTH - 23)
      text = substr(text, RSTART + RLENGTH)
      n = split(call, word, /[ \t]+/)
      target = ""
      for (i = 1; i <= n; i++) {
        if (word[i] == "") continue
        if (target == "") { target = word[i]; continue }
        if (target !~ /^vidorazo_/) continue
        if (word[i] ~ /^vidorazo_/) print substr(target, 10), substr(word[i], 10)
        if (word[i] ~ /NCURSES/) print substr(target, 10), "ncurses"
      }
    }
  }')
libraries=$(cat "${cmake_files[@]}" | sed -n 's/^[[:space:]]*vidorazo_library(vidorazo_\([a-z_]*\) .*/\1/p')

for layer in $libraries; do
  [ -n "${may_include[$layer]+set}" ] || continue
  linked=" $(awk -v l="$layer" '$1 == l { printf "%s ", $2 }' <<<"$links")"
  if [ "$layer" != terminal ] && [[ $linked == *" ncurses "* ]]; then
    report "CMakeLists.txt" "vidorazo_$layer links ncurses: only vidorazo_terminal may"
  fi
  for other in ${!may_include[@]}; do
    [ "$other" != "$layer" ] || continue
    if [ -n "${reached["$layer $other"]+set}" ] && [[ $linked != *" $other "* ]]; then
      report "CMakeLists.txt" "vidorazo_$layer includes $other's headers but does not link vidorazo_$other"
    elif [ -z "${reached["$layer $other"]+set}" ] && [[ $linked == *" $other "* ]]; then
      report "CMakeLists.txt" "vidorazo_$layer links vidorazo_$other but includes none of its headers"
    fi
  done
done

echo "check_layers: $broken against the layers"
[ "$broken" -eq 0 ]
