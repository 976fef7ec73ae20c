# shellcheck shell=bash
# Sourced by the style checks: the one table of the folders that hold the project's C++
# sources, and the lists of those sources, one a line, relative to the source root, from git
# when it is the top of a checkout and from the folder otherwise.

# One row a folder: its name; "portable" for a layer that must build anywhere (of the headers
# in angle brackets, only the C++ library's), "system" for a layer that may use the operating
# system and libraries, "none" for sources that are no layer (formatted and tidied, not
# layered); then, for a layer, the folders its sources may include, its own first. A folder
# with C++ sources and no row fails the layer check.
project_folders='
console     portable  console
numerology  portable  numerology
pages       portable  pages console numerology
flow        portable  flow pages numerology console
reading     portable  reading flow pages numerology console
terminal    system    terminal console
windows     system    windows app console
web         system    web reading flow pages numerology console
app         system    app terminal reading flow pages numerology console
bench       none
tests       none
'
mapfile -t project_dirs < <(awk 'NF { print $1 }' <<<"$project_folders")

# Whether `root` is the top of a git work tree. A tree inside another one's work tree (the copy
# a package build makes under build/, an unpacked tarball) is no checkout of its own: git lists
# none of its files there.
checkout_top() {
  local top
  top=$(git -C "$1" rev-parse --show-toplevel 2>/dev/null) && [ "$(cd "$top" && pwd -P)" = "$(cd "$1" && pwd -P)" ]
}

# Every C++ source and header of the tree, in whatever folder.
tree_sources() {
  local root=$1
  if checkout_top "$root"; then
    git -C "$root" ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
      while read -r f; do [ -f "$root/$f" ] && echo "$f"; done
  else
    # Build folders: the Makefile's (build*), and debhelper's (obj-*) in a package build.
    (cd "$root" && find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./out \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||')
  fi | sort -u
}

# Those in the folders of the table.
project_sources() {
  tree_sources "$1" | while read -r f; do
    [[ " ${project_dirs[*]} " == *" ${f%%/*} "* ]] && echo "$f"
  done
}
