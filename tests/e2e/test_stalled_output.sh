#!/usr/bin/env bash
# A terminal that takes no more output (a frozen link, a paused emulator): each signal that asks
# the program to end still ends it while its frame waits for room, with the modes given back;
# 600,000 SIGWINCH before the SIGTERM (repeats are one resize) lose no signal; a resize that
# comes while the frame waits is drawn as soon as the terminal reads again, before the key wait;
# and of a stop and a continue that come while it waits, the later one decides. On ptys: tmux
# always reads its panes.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

for sig in TERM HUP INT QUIT; do
  step "SIG$sig while a frame waits"
  python3 "$E2E_DIR/pty_probe.py" stalled "$VIDORAZO" "$sig" || fail "SIG$sig with output stalled"
done
step "600,000 SIGWINCH, then SIGTERM, while a frame waits"
python3 "$E2E_DIR/pty_probe.py" stalled "$VIDORAZO" TERM 600000 || fail "SIGTERM after a flood of SIGWINCH"
step "a resize while a frame waits is drawn once the terminal reads again, with no key"
python3 "$E2E_DIR/pty_probe.py" stalled-resize "$VIDORAZO" || fail "a resize while output was stalled"
for order in TSTP,CONT CONT,TSTP; do
  step "SIG${order/,/ then SIG} while a frame waits"
  python3 "$E2E_DIR/pty_probe.py" stalled-stop "$VIDORAZO" "$order" || fail "SIG${order/,/ then SIG} with output stalled"
done
echo PASS
