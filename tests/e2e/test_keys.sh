#!/usr/bin/env bash
# Keys as a real terminal sends them: a function key at the title screen never reaches the name;
# Ctrl-C, Ctrl-Z and Ctrl-\ change nothing while the name is typed and stop nothing; at a page
# they are ordinary keys; a cursor key ends a page and its second code the next one; Delete
# before the question answers it like "S". ESC P, ESC X, ESC ], ESC ^ and ESC _ are Alt keys,
# not the start of a terminal string that swallows the keys after them.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")

start_run
wait_screen "$(dump "$dumps" 1)"
send F1
wait_screen "$(dump "$dumps" 2)"

step "Ctrl-C, Ctrl-Z and Ctrl-\\ while the name is typed"
type_text "JU"
send C-c C-z "C-\\"
type_text "AN PEREZ"
wait_name "JUAN PEREZ"
[ "$(proc_state "$PID")" != T ] || fail "Ctrl-Z stopped the program"
send Enter
wait_screen "$(dump "$dumps" 3)"
type_text "25/12/1960"
send Enter

step "Ctrl-C, Ctrl-Z and Ctrl-\\ at pages"
wait_screen "$(dump "$dumps" 4)"
send C-c
wait_screen "$(dump "$dumps" 5)"
send C-z
wait_screen "$(dump "$dumps" 6)"
send "C-\\"
wait_screen "$(dump "$dumps" 7)"

step "a cursor key passes two pages"
send Down
wait_screen "$(dump "$dumps" 9)"

step "Delete on the page before the question opens the missing pages"
page_through "$dumps" 9 $((question - 1))
wait_screen "$(dump "$dumps" $((question - 1)))"
send DC
page_through "$dumps" $((question + 1)) "$last"
expect_status 0
expect_terminal_restored

step "ESC ] at the title is an Esc and a ], ESC P at the name an Alt key, and so on"
bytes() { printf '%b' "$1" >"$WORK/bytes" && send_bytes "$WORK/bytes"; }
start_run
wait_screen "$(dump "$dumps" 1)"
bytes '\e]'
wait_name "]"
bytes '\ePEREZ'
wait_name "]EREZ"
bytes '\eXA\e^B'
wait_name "^B"
bytes '\e_C'
wait_name "_C"
echo PASS
