#!/usr/bin/env bash
# The prompts at their places over the introduction screen, the cursor where typing starts,
# Spanish letters echoed, and Backspace and a lone Esc editing the line.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
name='NUÑEZ José ¿ü'
dumps=$WORK/dumps
make_dumps "$dumps" "$name" "7/3/1985" S

start_run
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
[ "$(cursor)" = 27,15 ] || fail "cursor at $(cursor) at the name prompt, expected 27,15"

step "Backspace and Esc"
type_text "ABC"
wait_name ABC
send BSpace
type_text "D"
wait_name ABD
# A lone Esc acts with no key after it: a program still waiting for the rest of a sequence
# would leave the name as it is.
send Escape
wait_name ""
[ "$(cursor)" = 27,15 ] || fail "cursor at $(cursor) after Esc, expected 27,15"

step "a name with Ñ, é, ¿ and ü"
type_text "$name"
send Enter
wait_screen "$(dump "$dumps" 3)"
[ "$(cursor)" = 39,19 ] || fail "cursor at $(cursor) at the date prompt, expected 39,19"
type_text "7/3/1985"
send Enter
wait_screen "$(dump "$dumps" 4)"
echo PASS
