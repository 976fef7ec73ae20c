#!/usr/bin/env bash
# Keypad transmit mode: the entry's smkx is sent before the first screen and its rmkx on every
# way out (a whole run, a signal, a crash, a stop), and keys are read by the entry's own strings
# in that mode: here Delete sends ESC [ P, which the built-in table reads as F1, and on the page
# before the question it must still answer it like "S".
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
on='\E[?1h\E=\E[?7727h'
off='\E[?1l\E>\E[?7727l'
printf 'vz-keypad|keypad mode with strings of its own,\n  smkx=%s, rmkx=%s, kdch1=\\E[P, use=xterm-256color,\n' \
  "$on" "$off" >"$WORK/entry.src"
tic -x -o "$WORK/terminfo" "$WORK/entry.src" || fail "tic failed"

for way in end TERM SEGV TSTP; do
  step "keypad mode on at the start, off at the end: $way"
  TERMINFO=$WORK/terminfo python3 "$E2E_DIR/pty_probe.py" keypad "$VIDORAZO" vz-keypad \
    '\x1b[?7727h' '\x1b[?7727l' "$way" || fail "keypad mode, ended by $way"
done

step "Delete by the entry's string on the page before the question opens the missing pages"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")
start_run -t vz-keypad -p env TERMINFO="$WORK/terminfo" "$VIDORAZO"
wait_screen "$(dump "$dumps" 1)"
[ "$(pane '#{keypad_flag}')" = 1 ] || fail "keypad transmit mode is off while the program runs"
enter_person "$dumps" "JUAN PEREZ" "25/12/1960"
page_through "$dumps" 4 $((question - 1))
wait_screen "$(dump "$dumps" $((question - 1)))"
printf '\e[P' >"$WORK/delete"
send_bytes "$WORK/delete"
page_through "$dumps" $((question + 1)) "$last"
expect_status 0
expect_terminal_restored

# The VT100's smkx also puts the keypad in application mode, where its keys send ESC O p to
# ESC O y, and the entry names ESC O t to x and ESC O l as F5 to F10: keypad digits must still
# type the date, and keypad 5 pass one page.
for term in vt100 vt102; do
  step "TERM=$term: the date typed on the keypad, the pages passed by keypad 5"
  start_run -t "$term"
  wait_screen "$(dump "$dumps" 1)"
  [ "$(pane '#{keypad_flag}')" = 1 ] || fail "the keypad is not in application mode under $term"
  send KP5
  wait_screen "$(dump "$dumps" 2)"
  type_text "JUAN PEREZ"
  send Enter
  wait_screen "$(dump "$dumps" 3)"
  send KP2 KP5 KP/ KP1 KP2 KP/ KP1 KP9 KP6 KP0 KPEnter
  for ((i = 4; i < question; i++)); do
    wait_screen "$(dump "$dumps" "$i")"
    send KP5
  done
  wait_screen "$(dump "$dumps" "$question")"
  send S
  page_through "$dumps" $((question + 1)) "$last"
  expect_status 0
done
echo PASS
