#!/usr/bin/env bash
# Started in the background of its terminal (as under `timeout` or `&`), the program stops at its
# first change of the terminal's modes; SIGTERM and SIGCONT, as `timeout` sends them, still end
# it, and leave the modes untouched. Moved to the background while it runs (tostop set), SIGTERM
# ends it with the modes given back and no stop on the way. On ptys: tmux gives the program the
# foreground.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

for how in started moved; do
  step "$how in the background"
  python3 "$E2E_DIR/pty_probe.py" background "$VIDORAZO" "$how" || fail "$how in the background"
done
echo PASS
