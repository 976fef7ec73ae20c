# shellcheck shell=bash
# Sourced by the style checks: the one table of the folders that hold the project's C++
# sources, and the lists of those sources, one a line, relative to the source root.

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
app         system    app terminal reading flow numerology console
bench       none
tests       none
'
mapfile -t project_dirs < <(awk 'NF { print $1 }' <<<"$project_folders")

# Every C++ source and header of the tree, in whatever folder: of the files a copy of the
# sources holds (packaging/source_files.sh: from git at the top of a checkout, else from the
# folder, build folders left out).
tree_sources() {
  "$1/packaging/source_files.sh" "$1" | tr '\0' '\n' | { grep -E '\.(cpp|h)$' || true; } | sort -u
}

# Those in the folders of the table.
project_sources() {
  tree_sources "$1" | while read -r f; do
    [[ " ${project_dirs[*]} " == *" ${f%%/*} "* ]] && echo "$f"
  done
}
