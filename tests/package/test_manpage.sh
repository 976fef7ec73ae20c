#!/usr/bin/env bash
# The manual page renders with no warning from man or groff, at 80 columns, with every
# section a reader looks for.
# Usage: test_manpage.sh [page]   (default: doc/vidorazo.6; exit 77 when man is missing)
set -euo pipefail
page=${1:-$(dirname "$0")/../../doc/vidorazo.6}
command -v man >/dev/null || { echo "test_manpage: man not installed, skipped"; exit 77; }
command -v groff >/dev/null || { echo "test_manpage: groff not installed, skipped"; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "test_manpage: $*" >&2; exit 1; }

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$out/page.txt" 2>"$out/man.err" ||
  fail "man failed: $(cat "$out/man.err")"
[ -s "$out/man.err" ] && fail "man warned:"$'\n'"$(cat "$out/man.err")"
# groff with every warning on catches what man's default set lets through.
LC_ALL=C.UTF-8 groff -k -t -man -ww -z "$page" 2>"$out/groff.err" || true
[ -s "$out/groff.err" ] && fail "groff warned:"$'\n'"$(cat "$out/groff.err")"

for section in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES TECLAS TERMINAL "ESTADO DE SALIDA" ENTORNO ARCHIVOS FALLOS "VÉASE TAMBIÉN"; do
  grep -qx "$section" "$out/page.txt" || fail "section \"$section\" missing"
done
# Counted in characters, not bytes: the page is Spanish.
wide=$(LC_ALL=C.UTF-8 bash -c 'n=0; while IFS= read -r l; do n=$((n+1)); [ ${#l} -le 80 ] || echo "$n: $l"; done' <"$out/page.txt")
[ -z "$wide" ] || fail "lines wider than 80 columns:"$'\n'"$wide"
echo "test_manpage: $page renders cleanly"
