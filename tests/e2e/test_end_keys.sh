#!/usr/bin/env bash
# Ctrl-\ and Ctrl-C keep coming as the run ends: the terminal's modes are back before the process
# is gone, and the interrupts those keys then raise must not end it by a signal. A run ends with
# status 0 whatever is typed. On ptys, which can send the keys as fast as the program reads them.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

python3 "$E2E_DIR/pty_probe.py" endkeys "$VIDORAZO" 20 || fail "keys streamed at the end of a run"
echo PASS
