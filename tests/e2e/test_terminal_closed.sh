#!/usr/bin/env bash
# The terminal goes away under a program waiting for a key: it ends, and spins no CPU on the way.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"

# expect_ends_idle PID TICKS: the process ends, having spent at most 10 ticks of CPU since it had
# TICKS (many times what ending takes, what a loop on the closed terminal spends in a fraction of
# a second). Nothing but the patience bounds when it ends: a program that missed the close would
# wait for ever.
expect_ends_idle() {
  local pid=$1 before=$2 now deadline=$((SECONDS + PATIENCE))
  while now=$(cpu_ticks "$pid"); do
    [ $((now - before)) -le 10 ] || fail "the program spent $((now - before)) ticks of CPU after the terminal closed"
    if proc_ended "$pid"; then return; fi
    [ "$SECONDS" -lt "$deadline" ] || fail "still running ($(proc_state "$pid")) $PATIENCE s after the terminal closed"
    sleep 0.025
  done
}

for how in kill-pane kill-session; do
  step "tmux $how at the title screen"
  start_run
  wait_screen "$(dump "$dumps" 1)"
  expect_idle "$PID"
  ticks=$(cpu_ticks "$PID")
  tm "$how" -t "$SESSION"
  SESSION=""
  expect_ends_idle "$PID" "$ticks"
done

# Status 100 every way, also when the kernel's SIGHUP reaches the program before it sees the
# closed terminal (stopped): that hangup is a failed read, as the README says.
for kind in ctty noctty stopped; do
  step "pty master closed, $kind"
  python3 "$E2E_DIR/pty_probe.py" hangup "$VIDORAZO" "$kind" || fail "closed pty master, $kind"
done
echo PASS
