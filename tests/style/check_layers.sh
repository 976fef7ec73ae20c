#!/usr/bin/env bash
# Fails, naming the file and line, when a source includes a header of a layer it must not
# reach (or, in a portable layer, a header of the operating system or of a library), and when
# a layer's library, or a program built from the layers' sources, does not link exactly the layers
# whose headers its sources include (or links ncurses, which is the terminal's alone).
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
  [windows]="windows app console"
  [reading]="reading flow pages numerology console"
  [web]="web flow pages numerology console"
  [app]="app terminal reading flow pages numerology console"
)
# Layers that must build anywhere: of the headers in angle brackets, only the C++ library's.
portable=" console numerology pages flow reading "

cd "$root"
broken=0
declare -A reached=()  # "target layer" for every include of a layer's header the target must link

report() {
  echo "$1: $2"
  broken=$((broken + 1))
}

# The calls of one CMake command in every CMakeLists, one a line: the folder of the CMakeLists,
# then the call's words.
mapfile -t cmake_files < <(find . -name CMakeLists.txt -not -path './build*' -not -path './.git/*' | sort)
calls() {
  local file
  for file in "${cmake_files[@]}"; do
    awk -v command="$1" -v dir="$(dirname "${file#./}")" '
      { text = text " " $0 }
      END {
        while (match(text, command "\\([^)]*\\)")) {
          call = substr(text, RSTART + length(command) + 1, RLENGTH - length(command) - 2)
          text = substr(text, RSTART + RLENGTH)
          gsub(/[ \t]+/, " ", call)
          print dir, call
        }
      }' "$file"
  done
}

# A layer's library, vidorazo_<layer>, is its folder but for main.cpp; a program is what its
# add_executable names. A folder with no library (the web edition's) is its programs' sources.
libraries=" $(calls vidorazo_library | awk '$2 ~ /^vidorazo_/ { printf "%s ", substr($2, 10) }')"
declare -A programs=()  # source file -> the programs built from it
declare -A checked=()   # the targets whose links are checked
while read -r dir target sources; do
  for source in $sources; do
    source=${source#\$\{CMAKE_CURRENT_SOURCE_DIR\}/}
    [ "$dir" = . ] || source=$dir/$source
    [[ $source == *.cpp && -n "${may_include[${source%%/*}]+set}" ]] || continue
    programs[$source]+="$target "
    checked[$target]=1
  done
done < <(calls add_executable)
for layer in $libraries; do
  [ -z "${may_include[$layer]+set}" ] || checked[vidorazo_$layer]=1
done
links=$(calls target_link_libraries | awk '{
  for (i = 3; i <= NF; i++) {
    if ($i ~ /^vidorazo_/) print $2, substr($i, 10)
    if ($i ~ /NCURSES/) print $2, "ncurses"
  }
}')

declare -A includes=()  # file -> the project headers it includes that its layer may reach
while read -r file; do
  layer=${file%%/*}
  [ -n "${may_include[$layer]+set}" ] || continue
  includes[$file]=""
  while IFS=: read -r line text; do
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"(([^\"/]+)/[^\"]*)\" ]]; then
      other=${BASH_REMATCH[2]}
      if [[ " ${may_include[$layer]} " != *" $other "* ]]; then
        report "$file:$line" "includes \"$other/...\": $layer may include only ${may_include[$layer]}"
      else
        includes[$file]+="${BASH_REMATCH[1]} "
      fi
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [[ $portable == *" $layer "* && ! $header =~ ^[a-z_]+$ ]]; then
        report "$file:$line" "includes <$header>: $layer uses the C++ library alone"
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(project_sources "$root")

# What `target` must link for the includes of `file`: the library of each other layer it
# reaches; a header of a folder with no library is part of the program, so its includes count.
declare -A followed=()
reach() {
  local target=$1 file=$2 header other
  for header in ${includes[$file]-}; do
    other=${header%%/*}
    if [[ $libraries == *" $other "* ]]; then
      [ "$target" = "vidorazo_$other" ] || reached["$target $other"]=1
    elif [ -z "${followed["$target $header"]+set}" ]; then
      followed["$target $header"]=1
      reach "$target" "$header"
    fi
  done
}
for file in "${!includes[@]}"; do
  layer=${file%%/*}
  targets=${programs[$file]-}
  if [[ $libraries == *" $layer "* && $file != */main.cpp ]]; then
    targets+="vidorazo_$layer"
  elif [[ $file == *.cpp && -z $targets ]]; then
    report "$file" "neither vidorazo_library(vidorazo_$layer $layer) nor an add_executable builds it, so what it links goes unchecked"
  fi
  for target in $targets; do reach "$target" "$file"; done
done

# Every layer's library and every program built from a layer's sources links exactly the layer
# libraries whose headers it includes, and only the terminal's links ncurses.
for target in "${!checked[@]}"; do
  linked=" $(awk -v t="$target" '$1 == t { printf "%s ", $2 }' <<<"$links")"
  if [ "$target" != vidorazo_terminal ] && [[ $linked == *" ncurses "* ]]; then
    report "CMakeLists.txt" "$target links ncurses: only vidorazo_terminal may"
  fi
  for other in "${!may_include[@]}"; do
    [ "$target" != "vidorazo_$other" ] || continue
    if [ -n "${reached["$target $other"]+set}" ] && [[ $linked != *" $other "* ]]; then
      report "CMakeLists.txt" "$target includes $other's headers but does not link vidorazo_$other"
    elif [ -z "${reached["$target $other"]+set}" ] && [[ $linked == *" $other "* ]]; then
      report "CMakeLists.txt" "$target links vidorazo_$other but includes none of its headers"
    fi
  done
done

echo "check_layers: $broken against the layers"
[ "$broken" -eq 0 ]
