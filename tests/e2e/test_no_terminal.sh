#!/usr/bin/env bash
# Standard input or output that is not a terminal, or a terminal type that cannot place the
# cursor: one "Runtime error" line, its status, no escape byte anywhere, and no hang. The line
# names the terminal type and what to do. (A TERM with no terminfo entry is drawn with the
# built-in xterm description: test_colours.sh.)
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# stdin  stdout  allowed statuses (with neither a terminal, either failure may be seen first)  TERM
cases=(
  "null tty  100"
  "tty  file 101"
  "tty  pipe 101"
  "null file 100,101"
  "null pipe 100,101"
)
failed=0
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  python3 "$E2E_DIR/pty_probe.py" io "$VIDORAZO" $c || failed=1
done
python3 "$E2E_DIR/pty_probe.py" io "$VIDORAZO" tty tty 101 dumb \
  "la terminal TERM=dumb no sabe situar el cursor; ejecute el programa en otra terminal" || failed=1
[ "$failed" = 0 ] || fail "a case above failed"
echo PASS
