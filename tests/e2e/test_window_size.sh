#!/usr/bin/env bash
# Windows too small, too large and resized in a storm: the notice while the window is too small
# with no key taken meanwhile, the screen drawn whole once it fits, and the run where it was.
# Ctrl-C at the notice ends the program as an interrupt would, also when a launcher left SIGINT
# blocked. Without a controlling terminal no
# SIGWINCH comes, and the size, asked before each frame and every second, does the same.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"
make_dumps "$WORK/short" "JUAN" "25/12/1960" S
# The introduction screen with JUAN typed and no date prompt yet.
awk 'NR == FNR { if (FNR == 15) typed = $0; next } FNR == 15 { print typed; next } { print }' \
  "$(dump "$WORK/short" 3)" "$(dump "$dumps" 2)" >"$WORK/juan"

resize() { tm resize-window -t "$SESSION" -x "$1" -y "$2"; }
# The notice asks for 80 columns by 25 rows and tells the size there is, in that order.
notice_for() { screen | tr -s ' \n' '  ' | grep -qE "80[^0-9].*25[^0-9].*$1[^0-9].*$2([^0-9]|$)"; }
wait_notice() { poll notice_for "$1" "$2" || fail "no notice for a window of $1x$2"; }
# Waits until the program has read every byte typed so far.
all_read() { [ "$(unread_input)" = 0 ]; }
wait_read() { poll all_read || fail "typed keys were never read"; }
alive() {
  if [ -e "$RUN/status" ] || proc_ended "$PID"; then fail "the program ended ($(cat "$RUN/status" 2>/dev/null))"; fi
}

step "started at 60x20: the notice; a key typed meanwhile is not taken; at 80x25 the title whole"
start_run -x 60 -y 20
wait_notice 60 20
send x
wait_read
resize 80 25
wait_screen "$(dump "$dumps" 1)"
send y
wait_screen "$(dump "$dumps" 2)"
type_text "JUAN"
wait_screen "$WORK/juan"

step "shrunk to 60x20 at the name: keys typed there are not taken"
resize 60 20
wait_notice 60 20
type_text "ABC"
wait_read
resize 80 25
wait_screen "$WORK/juan"

step "1x1, 300x100, then 80x25"
resize 1 1
wait_read
alive
resize 300 100
{ cat "$WORK/juan"; printf '\n%.0s' {1..75}; } >"$WORK/juan-large"
wait_screen "$WORK/juan-large"
resize 80 25
wait_screen "$WORK/juan"

step "200 resizes in about two seconds, at a page"
type_text " PEREZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
type_text "25/12/1960"
send Enter
wait_screen "$(dump "$dumps" 4)"
sizes=(1x1 20x5 79x25 80x24 60x20 300x100 81x26 120x40 80x25 2x30 200x3)
start=${EPOCHREALTIME/./}
for ((i = 0; i < 200; i++)); do
  size=${sizes[i % ${#sizes[@]}]}
  resize "${size%x*}" "${size#*x}"
  sleep 0.006 # spaces the storm out so that the program sees many of its sizes, not just the last
done
echo "   200 resizes in $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
resize 80 25
wait_screen "$(dump "$dumps" 4)"
alive
expect_idle "$PID"
send Space
wait_screen "$(dump "$dumps" 5)"

step "Ctrl-C at the notice: the terminal given back, the end an interrupt's"
start_run -x 60 -y 20
wait_notice 60 20
wait_for "Pulse Ctrl-C para salir."
send C-c
expect_status 130
expect_terminal_restored

step "SIGINT blocked across exec, Ctrl-C at the notice: still SIGINT's end, no abort"
for arguments in "" --pareja; do
  # shellcheck disable=SC2086 # no argument, or one
  python3 "$E2E_DIR/pty_probe.py" blocked "$VIDORAZO" $arguments || fail "Ctrl-C with SIGINT blocked ($arguments)"
done

step "no controlling terminal: shrunk, the notice and no key taken; grown back, the title whole"
start_run -p setsid -w "$VIDORAZO"
wait_screen "$(dump "$dumps" 1)"
resize 60 20
wait_notice 60 20
send x
wait_read
resize 80 25
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
echo PASS
