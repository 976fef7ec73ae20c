#!/usr/bin/env bash
# The terminal as the program finds it: modes that are not the usual ones are given back as they
# were, not as some sane default; and after a run killed with SIGKILL (terminal left raw, the
# screen full of its page) and `stty sane`, the next run draws its screens whole and works.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "KAREN LUZ" "03/11/1975" N
last=$(dump_count "$dumps")

step "started with echo, canonical mode and flow control off"
start_run -s "-echo -icanon min 1 time 0 -ixon -icrnl"
wait_screen "$(dump "$dumps" 1)"
send x
type_text "KAREN LUZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
type_text "03/11/1975"
send Enter
wait_screen "$(dump "$dumps" 4)"
for ((i = 4; i < last; i++)); do send N; done
expect_status 0
expect_terminal_restored

step "SIGKILL at a page, stty sane, and a second run in the same terminal"
# shellcheck disable=SC2016 # expanded by the shell in the pane
start_run -p sh -c '"$0"; stty sane; stty -g > stty.sane; exec "$0"' "$VIDORAZO"
wait_screen "$(dump "$dumps" 1)"
send x
type_text "KAREN LUZ"
send Enter
type_text "03/11/1975"
send Enter
wait_screen "$(dump "$dumps" 4)"
first=$(children_of "$PID")
[ -n "$first" ] || fail "no program running under the shell"
kill -s KILL "$first"
wait_file "$RUN/stty.sane"
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
type_text "KAREN LUZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
kill -s TERM "$PID"
expect_status 143
cmp -s "$RUN/stty.sane" "$RUN/stty.after" ||
  fail "modes after the second run: $(cat "$RUN/stty.after"), before it: $(cat "$RUN/stty.sane")"
echo PASS
