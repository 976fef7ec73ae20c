#!/usr/bin/env bash
# The way out through the console's ctrl handler, under Wine, which turns SIGINT into a Ctrl-C
# event, as another program's GenerateConsoleCtrlEvent would send it: at a page and at the
# small-window notice the program gives the console back, leaves the cursor on a line of its own
# below the drawing, and ends with Windows' status for it, 0xC000013A, of which a POSIX parent
# sees the low byte, 58. The notice itself: the size needed, the size there is, keys not taken.
# (Wine's terminal also sends SIGINT for a Ctrl-C typed, to the test's shell as well, so the
# signal goes to the program alone; on Windows, with processed input off, Ctrl-C is a key.)
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
ended_by_ctrl_c=58

expect_console_given_back() {
  expect_status "$ended_by_ctrl_c"
  cmp -s "$RUN/stty.before" "$RUN/stty.after" ||
    fail "terminal modes changed: before $(cat "$RUN/stty.before"), after $(cat "$RUN/stty.after")"
  expect_mark_below_screen
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is left hidden"
}

step "a Ctrl-C event at a page"
start_wine
wait_screen "$(dump "$dumps" 1)"
send x
type_text "JUAN PEREZ"
send Enter
type_text "25/12/1960"
send Enter
wait_screen "$(dump "$dumps" 4)"
kill -INT "$PID"
expect_console_given_back
[ "$(row 24)" = "$(sed -n 25p "$(dump "$dumps" 4)")" ] || fail "the page is not left above the shell's line: $(screen)"

step "the small-window notice, then a Ctrl-C event"
start_wine -x 60 -y 20
wait_for "La ventana es demasiado pequeña: se necesitan al menos 80"
[ "$(row 1)" = "La ventana es demasiado pequeña: se necesitan al menos 80" ] &&
  [ "$(row 2)" = "columnas por 25 filas; ahora tiene 60 columnas por 20 filas." ] &&
  [ "$(row 3)" = "Pulse Ctrl-C para salir." ] || fail "the notice reads: $(screen)"
send x
expect_idle "$PID"
on_screen "Pulse Ctrl-C para salir." || fail "a key at the notice changed the screen: $(screen)"
kill -INT "$PID"
expect_status "$ended_by_ctrl_c"
cmp -s "$RUN/stty.before" "$RUN/stty.after" || fail "terminal modes changed after the notice"
echo PASS
