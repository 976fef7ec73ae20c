#!/usr/bin/env bash
# A whole run of vidorazo.exe under Wine, from the title screen to exit status 0: every screen
# the same as in the same run played in the console model, with its colours (yellow on blue, the
# closing notice light grey on black) and the cursor where the model has it; the closing notice
# kept in the program's own window until a key, then left on the console with the shell's next
# words below it, and the terminal's modes as before.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_wine takes no arguments here
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
make_cursors "$WORK/cursors" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")

start_wine
expect_page "$dumps" "$WORK/cursors" 1
send x
expect_page "$dumps" "$WORK/cursors" 2
type_text "JUAN PEREZ"
send Enter
expect_page "$dumps" "$WORK/cursors" 3
type_text "25/12/1960"
send Enter
for ((i = 4; i < last; i++)); do
  expect_page "$dumps" "$WORK/cursors" "$i"
  if [ "$i" = "$question" ]; then send S; else send Space; fi
done
close_window "$(dump "$dumps" "$last")"
expect_status 0
closing_with_mark "$dumps" "$WORK/closing"
wait_screen "$WORK/closing"
# Wine's console draws light grey on black, the console's own default, in the terminal's default.
expect_coloured 1 12 "39;49"
cmp -s "$RUN/stty.before" "$RUN/stty.after" ||
  fail "terminal modes changed: before $(cat "$RUN/stty.before"), after $(cat "$RUN/stty.after")"
echo PASS
