#!/usr/bin/env bash
# SIGTSTP while the name is typed, run as a job-control shell runs it: the terminal is the
# shell's while the program is stopped; SIGCONT puts it back in raw mode with the screen drawn
# whole, and the typed part is kept. A SIGSTOP from outside, then SIGCONT, redraws too. In an
# orphaned process group SIGTSTP does not stop it, as the kernel stops no one there, and a
# SIGSTOP and SIGCONT after that still bring raw mode back.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"
make_dumps "$WORK/short" "JUAN" "25/12/1960" S
# The introduction screen with JUAN typed and no date prompt yet.
awk 'NR == FNR { if (FNR == 15) typed = $0; next } FNR == 15 { print typed; next } { print }' \
  "$(dump "$WORK/short" 3)" "$(dump "$dumps" 2)" >"$WORK/juan"

start_run -j
tty=$(pane '#{pane_tty}')
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
type_text "JUAN"
wait_name JUAN

kill -s TSTP "$PID"
stopped() { [ "$(proc_state "$PID")" = T ]; }
poll stopped || fail "not stopped after SIGTSTP ($(proc_state "$PID"))"
[ "$(stty -g -F "$tty")" = "$(cat "$RUN/stty.before")" ] ||
  fail "terminal modes while stopped: $(stty -g -F "$tty"), before the run: $(cat "$RUN/stty.before")"
[ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden while the program is stopped"

send -R # clears the pane, so only a full redraw brings the screen back
kill -s CONT "$PID"
wait_screen "$WORK/juan"
stty -a -F "$tty" | grep -qw -- -icanon || fail "not back in raw mode after SIGCONT: $(stty -a -F "$tty")"
stty -a -F "$tty" | grep -qw -- -echo || fail "echo still on after SIGCONT"

type_text " PEREZ"
send Enter
wait_screen "$(dump "$dumps" 3)"

step "SIGSTOP, which cannot be caught, then SIGCONT: the screen drawn whole again"
kill -s STOP "$PID"
poll stopped || fail "not stopped after SIGSTOP ($(proc_state "$PID"))"
send -R
kill -s CONT "$PID"
wait_screen "$(dump "$dumps" 3)"
type_text "25/12/1960"
send Enter
wait_screen "$(dump "$dumps" 4)"

step "ended after the stops: the modes saved at the start are the ones given back"
kill -s TERM "$PID"
expect_status 143
expect_terminal_restored

step "SIGTSTP in an orphaned process group (xterm -e): not stopped; SIGSTOP and SIGCONT then resume it"
python3 "$E2E_DIR/pty_probe.py" orphaned "$VIDORAZO" || fail "SIGTSTP in an orphaned process group"
echo PASS
