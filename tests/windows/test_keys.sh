#!/usr/bin/env bash
# Keys as Wine's console gives them to vidorazo.exe: at the name, Backspace erases the last
# character and Esc the whole line; a cursor key passes two screens (0, then its scan code);
# S at the question opens the missing numbers' pages; the run ends with status 0.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_wine takes no arguments here
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")

start_wine
wait_screen "$(dump "$dumps" 1)"
send F1
wait_screen "$(dump "$dumps" 2)"

step "Backspace and Esc at the name"
type_text "PEDRO"
wait_name "PEDRO"
send Escape
wait_name ""
type_text "JUAN PEREZZ"
wait_name "JUAN PEREZZ"
send BSpace
wait_name "JUAN PEREZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
type_text "25/12/1960"
send Enter

step "a cursor key passes two pages"
wait_screen "$(dump "$dumps" 4)"
send Down
wait_screen "$(dump "$dumps" 6)"

step "S at the question"
for ((i = 6; i < question; i++)); do
  send Space
  wait_screen "$(dump "$dumps" $((i + 1)))"
done
send S
for ((i = question + 1; i < last; i++)); do
  wait_screen "$(dump "$dumps" "$i")"
  send Space
done
close_window "$(dump "$dumps" "$last")"
expect_status 0
echo PASS
