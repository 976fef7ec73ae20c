#!/usr/bin/env bash
# A whole run in a real terminal, from the title screen to exit status 0, every screen the same
# as in the same run played in the console model; then the terminal as it was, with the closing
# notice still on it.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")

start_run
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
type_text "JUAN PEREZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
type_text "25/12/1960"
send Enter
for ((i = 4; i < last; i++)); do
  wait_screen "$(dump "$dumps" "$i")"
  if [ "$i" = "$question" ]; then send S; else send Space; fi
done
expect_status 0
closing_with_mark "$dumps" "$WORK/closing"
wait_screen "$WORK/closing"
expect_terminal_restored
echo PASS
