#!/usr/bin/env bash
# Every key of a whole run but the last typed at once as soon as the title screen is up: each is
# used in its turn, so the run stands at the Saturn square, waiting; the last key ends it with
# status 0. A key lost, or one used out of its turn, leaves the run elsewhere at that point.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
# K is the name's one letter of value 2: a key used out of turn changes the pages shown.
make_dumps "$dumps" "KAREN LUZ" "03/11/1975" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")

keys="tKAREN LUZ"$'\r'"03/11/1975"$'\r'
for ((i = 4; i < last - 1; i++)); do
  if [ "$i" = "$question" ]; then keys+=S; else keys+=p; fi
done
printf '%s' "$keys" >"$WORK/keys"

start_run
wait_screen "$(dump "$dumps" 1)"
send_bytes "$WORK/keys"
wait_screen "$(dump "$dumps" $((last - 1)))"
expect_idle "$PID"
[ ! -e "$RUN/status" ] || fail "the run ended before its last key (status $(cat "$RUN/status"))"
[ "$(unread_input)" = 0 ] || fail "$(unread_input) bytes typed ahead were never read"
send p
expect_status 0
closing_with_mark "$dumps" "$WORK/closing"
wait_screen "$WORK/closing"
expect_terminal_restored
echo PASS
