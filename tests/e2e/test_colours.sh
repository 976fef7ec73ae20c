#!/usr/bin/env bash
# Colours as the terminal shows them: yellow on blue from the title screen to the last page (a
# bright foreground of its own with 16 or more colours, bold yellow with 8), and the closing
# notice in light grey on black with bold off; the shell's line after it uncoloured.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "A" "1/1/2000" N
last=$(dump_count "$dumps")

# The distinct SGR codes of the given rows of the screen, one line.
codes() { screen_colours | sed -n "$1" | grep -o $'\e\[[0-9;]*m' | sed 's/^.\[//; s/m$//' | sort -u | tr '\n' ' '; }
expect_codes() { # rows expected what
  local got
  got=$(codes "$1")
  [ "$got" = "$2" ] || fail "$3: SGR codes '$got', expected '$2'"
}

# TERM           | title and pages | closing screen
cases=(
  "tmux-256color|44 93 |37 40 "
  "xterm-256color|44 93 |37 40 "
  "screen|1 33 44 |37 40 "
  "xterm|1 33 44 |37 40 "
)
for c in "${cases[@]}"; do
  IFS='|' read -r term report closing <<<"$c"
  step "TERM=$term"
  start_run -t "$term"
  wait_screen "$(dump "$dumps" 1)"
  expect_codes 1,25p "$report" "title screen, TERM=$term"
  send x
  type_text A
  send Enter
  type_text 1/1/2000
  send Enter
  wait_screen "$(dump "$dumps" 4)"
  expect_codes 1,25p "$report" "first page, TERM=$term"
  for ((i = 4; i < last; i++)); do send N; done
  expect_status 0
  expect_codes 1,12p "$closing" "closing screen, TERM=$term"
  expect_terminal_restored
done
echo PASS
