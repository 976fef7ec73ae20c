#!/usr/bin/env bash
# The terminal goes away under a program waiting for a key: it ends within a second and spins
# no CPU on the way.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"

for how in kill-pane kill-session; do
  step "tmux $how at the title screen"
  start_run
  wait_screen "$(dump "$dumps" 1)"
  expect_idle "$PID"
  tm "$how" -t "$SESSION"
  SESSION=""
  poll 1 proc_ended "$PID" || fail "still running ($(proc_state "$PID")) 1 s after tmux $how"
done

for kind in ctty noctty; do
  step "pty master closed, $kind"
  python3 "$E2E_DIR/pty_probe.py" hangup "$VIDORAZO" "$kind" || fail "closed pty master, $kind"
done
echo PASS
