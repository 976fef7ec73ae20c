#!/usr/bin/env bash
# Colours as the terminal shows them: yellow on blue from the title screen to the last page (a
# bright foreground of its own with 16 or more colours, bold yellow with 8), and the closing
# notice in light grey on black with bold off; the shell's line after it uncoloured. A TERM
# with no terminfo entry, or none at all, draws with the built-in xterm description; NO_COLOR
# set and not empty draws as a terminal without colours does (vt100, whose padding never shows).
# An entry without clear is drawn whole from wherever the cursor stood.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "A" "1/1/2000" N
last=$(dump_count "$dumps")

# The distinct SGR codes in effect on the given rows (from the first) of the screen, one line:
# the background of every cell, and the foreground and bold of every visible glyph. A blank's
# foreground cannot be seen, and blanks the terminal erased report the default one (39).
codes() {
  screen_colours | sed -n "$1" | python3 -c '
import re, sys
seen = set()
fg, bg, bold = "39", "49", False  # capture-pane carries them from one row to the next
for line in sys.stdin:
    for sgr, ch in re.findall(r"\x1b\[([0-9;]*)m|(.)", line.rstrip("\n")):
        if ch:
            seen.add(bg)
            if ch != " ":
                seen.update([fg] + (["1"] if bold else []))
            continue
        codes = iter(sgr.split(";") if sgr else ["0"])
        for code in codes:
            n = int(code or 0)
            if n == 0:
                fg, bg, bold = "39", "49", False
            elif n == 1:
                bold = True
            elif n == 22:
                bold = False
            elif n in (38, 48):  # an extended colour: 5;N or 2;R;G;B
                kind = next(codes, "")
                value = ";".join([kind] + [next(codes, "") for _ in range(1 if kind == "5" else 3)])
                fg, bg = (f"{n};{value}", bg) if n == 38 else (fg, f"{n};{value}")
            elif 30 <= n <= 39 or 90 <= n <= 97:
                fg = code
            elif 40 <= n <= 49 or 100 <= n <= 107:
                bg = code
            else:
                seen.add(code)
print(" ".join(sorted(seen)) + " ")
'
}
expect_codes() { # rows expected what
  local got
  got=$(codes "$1")
  [ "$got" = "$2" ] || fail "$3: SGR codes '$got', expected '$2'"
}

# TERM (- unset) | environment | title and pages | closing screen
cases=(
  "tmux-256color||44 93 |37 40 "
  "xterm-256color||44 93 |37 40 "
  "screen||1 33 44 |37 40 "
  "xterm||1 33 44 |37 40 "
  "no-such-terminal||44 93 |37 40 "
  "-||44 93 |37 40 "
  "vt100||39 49 |39 49 "
  "tmux-256color|NO_COLOR=1|39 49 |39 49 "
  "tmux-256color|NO_COLOR=|44 93 |37 40 "
)
for c in "${cases[@]}"; do
  IFS='|' read -r term environment report closing <<<"$c"
  step "TERM=$term $environment"
  if [ "$term" = - ]; then
    start_run -p env -u TERM "$VIDORAZO"
  else
    start_run -t "$term" -p env ${environment:+"$environment"} "$VIDORAZO"
  fi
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
printf '%s\n' "vz-no-clear|test, clear@, use=xterm-256color," "vz-no-ed|test, clear@, ed@, use=xterm-256color," \
  "vz-no-erase|test, clear@, ed@, el@, home@, use=xterm-256color," >"$WORK/entries.src"
tic -x -o "$WORK/terminfo" "$WORK/entries.src" || fail "tic failed"
for term in vz-no-clear vz-no-ed vz-no-erase; do
  step "TERM=$term, started with the cursor at row 6, column 3"
  # shellcheck disable=SC2016 # expanded by the shell of the run
  start_run -t "$term" -p sh -c 'printf "\n\n\n\n\n  x"; exec env TERMINFO="$1" "$2"' sh "$WORK/terminfo" "$VIDORAZO"
  wait_screen "$(dump "$dumps" 1)"
  expect_codes 1,25p "44 93 " "title screen, TERM=$term"
done
echo PASS
