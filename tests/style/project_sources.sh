# Sourced by the style checks: lists the project's own C++ sources and headers, one a line,
# relative to the source root, from git when it is a checkout and from the tree otherwise.
project_dirs=(console terminal windows numerology pages flow reading web app bench tests)

project_sources() {
  local root=$1
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files --cached --others --exclude-standard -- \
      "${project_dirs[@]/%//*.cpp}" "${project_dirs[@]/%//*.h}" |
      while read -r f; do [ -f "$root/$f" ] && echo "$f"; done
  else
    (cd "$root" && find "${project_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null)
  fi | sort -u
}
