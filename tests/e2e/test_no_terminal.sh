#!/usr/bin/env bash
# Standard input or output that is not a terminal, a terminal type that cannot place the cursor,
# whose description would take text where numbers go or is not a file (a FIFO), or too few free
# file descriptors: one "Runtime error" line (on standard error where standard output takes
# nothing), its status, no escape byte anywhere, the modes as they were, and no hang. The line
# names the terminal type and what to do. (A TERM with no terminfo entry is drawn with the
# built-in xterm description: test_colours.sh.)
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# stdin  stdout  allowed statuses (with neither a terminal, either failure may be seen first)  TERM
cases=(
  "null tty  100"
  "tty  file 101"
  "tty  pipe 101"
  "tty  full 101"
  "tty  closed 101"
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
printf 'vz-text-cup|cup taking text,\n  cup=\\E[%%p1%%s;%%p2%%sH, use=xterm-256color,\n' >"$WORK/entry.src"
tic -x -o "$WORK/terminfo" "$WORK/entry.src" || fail "tic failed"
TERMINFO=$WORK/terminfo python3 "$E2E_DIR/pty_probe.py" io "$VIDORAZO" tty tty 101 vz-text-cup \
  "la terminal TERM=vz-text-cup tiene una descripción que no se puede usar (cup" || failed=1
# A terminfo file that is a FIFO would block the open for ever.
mkdir -p "$WORK/fifo/v"
mkfifo "$WORK/fifo/v/vz-fifo"
TERMINFO=$WORK/fifo python3 "$E2E_DIR/pty_probe.py" io "$VIDORAZO" tty tty 101 vz-fifo \
  "la terminal TERM=vz-fifo tiene una descripción que no es un archivo" || failed=1
# The signal pipe needs two descriptors beside the three standard ones and the terminal's own.
# A sanitizer's runtime needs some of its own (it checks memory through a pipe), so there the
# limits say nothing of the program.
if sanitized; then
  echo "-- too few file descriptors: not tried on a sanitized build"
else
  for limit in 4 5; do
    python3 "$E2E_DIR/pty_probe.py" fds "$VIDORAZO" "$limit" "demasiados archivos abiertos" || failed=1
  done
fi
[ "$failed" = 0 ] || fail "a case above failed"
echo PASS
