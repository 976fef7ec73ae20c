#!/usr/bin/env bash
# A whole run in a real terminal, from the title screen to exit status 0, every screen the same
# as in the same run played in the console model; then the terminal as it was, with the closing
# notice still on it.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S

start_run
enter_person "$dumps" "JUAN PEREZ" "25/12/1960"
page_through "$dumps" 4 "$(dump_count "$dumps")"
expect_status 0
closing_with_mark "$dumps" "$WORK/closing"
wait_screen "$WORK/closing"
expect_terminal_restored
echo PASS
