#!/usr/bin/env bash
# The couple's run in a real terminal: vidorazo --pareja from the title screen to exit status 0,
# the two names typed with the entry's editing, every screen the same as in the same run played
# in the console model; then the terminal as it was, with the closing notice still on it.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
# The second name as row 19 shows it, from column 24 to 78, trailing blanks trimmed.
second_is() {
  local r
  r=$(row 19)
  r=${r:23:55}
  [ "${r%"${r##*[! ]}"}" = "$1" ]
}
wait_second() { poll second_is "$1" || fail "the second name reads '$(row 19)', expected '$1'"; }
make_dumps "$dumps" --pareja "JUAN PEREZ" "TOMAS DOMINGO"

start_run -p "$VIDORAZO" --pareja
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
type_text "JUAN PEREZ"
send Enter
wait_screen "$(dump "$dumps" 3)"
# Esc erases the line, Backspace the last character, as at the single entry.
type_text "ANA"
wait_second ANA
send Escape
wait_second ""
type_text "TOMAZ"
wait_second TOMAZ
send BSpace
type_text "S DOMINGO"
send Enter
wait_screen "$(dump "$dumps" 4)"
on_screen "Entre los dos tienen todos los números, del 1 al 9." || fail "the page does not say they complete it"
send Space
expect_status 0
closing_with_mark "$dumps" "$WORK/closing"
wait_screen "$WORK/closing"
expect_terminal_restored
echo PASS
