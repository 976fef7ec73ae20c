#!/usr/bin/env bash
# The couple's run of vidorazo.exe under Wine: --pareja from the title screen to exit status 0,
# the two names typed, every screen the same as in the same run played in the console model,
# with its colours and the cursor where the model has it.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
dumps=$WORK/dumps
make_dumps "$dumps" --pareja "JUAN PEREZ" "MARIA LOPEZ GARCIA"
make_cursors "$WORK/cursors" --pareja "JUAN PEREZ" "MARIA LOPEZ GARCIA"

start_wine --pareja
expect_page "$dumps" "$WORK/cursors" 1
send x
expect_page "$dumps" "$WORK/cursors" 2
type_text "JUAN PEREZ"
send Enter
expect_page "$dumps" "$WORK/cursors" 3
type_text "MARIA LOPEZ GARCIA"
send Enter
expect_page "$dumps" "$WORK/cursors" 4
on_screen "Los números que no tiene ninguno de los dos: 2" || fail "the page does not name the 2"
send Space
close_window "$(dump "$dumps" 5)"
expect_status 0
expect_coloured 1 12 "39;49"
echo PASS
