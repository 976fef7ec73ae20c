#!/usr/bin/env bash
# Hostile bytes typed or pasted into the name: nothing reaches the screen but the characters the
# line accepts, the window title stays, a paste never edits or ends the line nor passes a page,
# and the line stops at 126 characters. The program asks the terminal nothing, so what follows
# ESC ] or ESC P is typed text like any other.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"

# After each case: '#', Backspace, '#' typed, so a line stuck in paste mode (Backspace ignored)
# shows "##"; then Esc empties the line for the next case.
check_case() { # how label printf-format expected
  local how=$1 label=$2 format=$3 expected=$4
  # shellcheck disable=SC2059
  printf -- "$format" >"$WORK/case"
  "$how" "$WORK/case"
  type_text '#'
  send BSpace
  type_text '#'
  poll name_is "$expected#" ||
    fail "$label ($(printf '%q' "$(cat -v "$WORK/case")")): the name reads '$(name_field)', expected '$expected#'"
  send Escape
  wait_name ""
}

typed=(
  "CSI colour|A\e[31mB|AB"
  "CSI private mode|A\e[?1049h\e[?25lB|AB"
  "title string: an Esc, text and a BEL|A\e]0;EVIL\aB|]0;EVILB"
  "title string ended by ESC \\: two Escs|A\e]2;EVIL\e\\\\B|\\B"
  "DCS string: Alt-P, text, an Esc|A\eP1\$r\e\\\\B|\\B"
  "C0 controls|A\x01\x02\x03\x04\x07\x09\x0b\x0c\x0e\x11\x13\x1a\x1c\x1d\x1e\x1fB|AB"
  "C1 controls as UTF-8|A\xc2\x80\xc2\x85\xc2\x9b\xc2\x9fB|AB"
  "C1 bytes|A\x80\x85\x99B|AB"
  "invalid UTF-8|A\xff\xfe\xc0\xafB|AB"
  "truncated UTF-8|A\xe2\x82B|AB"
  "NUL|A\x00B|AB"
  "outside code page 437|A€中😀B|AB"
  "inside code page 437|AÑé¿üB|AÑé¿üB"
  "Alt and function keys|A\ex\e[11~\eOP\e[1;5AB|AB"
  "DEL erases like Backspace|ABC\x7f|AB"
)
pasted=(
  "escape sequences and controls|A\e[31mB\e]0;EVIL\aC\x01\x7f\x00D\xc2\x9bE\xff\xfeF\x08G|AB]0;EVILCDEFG"
  "line ends and tab|AB\rCD\nEF\tG|ABCDEFG"
  "outside code page 437|Ñ€中😀é|Ñé"
  "the end marker inside the paste|AB\e[201~CD|ABCD"
  "a start marker inside the paste|AB\e[200~CD|ABCD"
  "truncated UTF-8 at the end|A\xe2\x82|A"
)

start_run
title=$(pane '#{pane_title}')
wait_screen "$(dump "$dumps" 1)"
send x
wait_screen "$(dump "$dumps" 2)"
for c in "${typed[@]}"; do
  IFS='|' read -r label format expected <<<"$c"
  step "typed: $label"
  check_case send_bytes "$label" "$format" "$expected"
done
for c in "${pasted[@]}"; do
  IFS='|' read -r label format expected <<<"$c"
  step "pasted: $label"
  check_case paste_bytes "$label" "$format" "$expected"
done
[ "$(pane '#{pane_title}')" = "$title" ] || fail "the window title changed to '$(pane '#{pane_title}')'"
[ "$(pane '#{alternate_on}')" = 0 ] || fail "a typed sequence switched the terminal to the alternate screen"
[ "$(pane '#{cursor_flag}')" = 1 ] || fail "a typed sequence hid the cursor"

step "10,000 characters pasted: the line stops at 126"
for ((i = 0; i < 5000; i++)); do printf 'Ñé'; done >"$WORK/long"
paste_bytes "$WORK/long"
send BSpace
type_text '#'
line=$(printf 'Ñé%.0s' {1..63})
line=${line:0:125}#
name_prompt=$(prompt nombre)
long_line_shown() { [ "$(row 15)$(row 16)" = "║    $name_prompt${line:0:54}${line:54}      ║" ]; }
poll long_line_shown ||
  fail "rows 15 and 16 after the long paste:"$'\n'"$(row 15)"$'\n'"$(row 16)"
[ "$(cursor)" = 73,16 ] || fail "cursor at $(cursor) after 126 characters, expected 73,16"
send Enter
date_prompt=$(prompt fecha)
wait_for "${date_prompt% }"
[ "$(cursor)" = 39,19 ] || fail "cursor at $(cursor) at the date prompt, expected 39,19"

step "pastes at the title screen and at a page pass nothing"
start_run
wait_screen "$(dump "$dumps" 1)"
printf 'abc\r' >"$WORK/keys"
paste_bytes "$WORK/keys"
enter_person "$dumps" "JUAN PEREZ" "25/12/1960"
wait_screen "$(dump "$dumps" 4)"
paste_bytes "$WORK/keys"
page_through "$dumps" 4 6
wait_screen "$(dump "$dumps" 6)"
echo PASS
