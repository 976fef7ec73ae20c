#!/usr/bin/env bash
# Ctrl-C as an event, under Wine, which turns SIGINT into one as another program's
# GenerateConsoleCtrlEvent would send it (and as Ctrl-Break always comes): at a page it is the
# key Ctrl-C and passes the page, the run going on; at the small-window notice, which shows the
# size needed and the size there is and takes no key, it ends the run, as Ctrl-C typed there
# does: the console given back, the cursor on a line of its own at the window's foot, and Windows'
# status for it, 0xC000013A, of which a POSIX parent sees the low byte, 58.
# (Wine's terminal also sends SIGINT for a Ctrl-C typed, to the test's shell as well, so the
# signal goes to the program alone; on Windows, with processed input off, Ctrl-C is a key. Wine
# ends the program at once for SIGTERM and SIGHUP, so closing the window is not tried here.)
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S
last=$(dump_count "$dumps")
question=$(question_dump "$dumps")
ended_by_ctrl_c=58

step "a Ctrl-C event at pages"
start_wine
wait_screen "$(dump "$dumps" 1)"
kill -INT "$PID"
wait_screen "$(dump "$dumps" 2)"
type_text "JUAN PEREZ"
send Enter
type_text "25/12/1960"
send Enter
for ((i = 4; i < last; i++)); do
  wait_screen "$(dump "$dumps" "$i")"
  if [ "$i" = "$question" ]; then send S; else kill -INT "$PID"; fi
done
close_window "$(dump "$dumps" "$last")"
expect_status 0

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
cmp -s "$RUN/stty.before" "$RUN/stty.after" ||
  fail "terminal modes changed: before $(cat "$RUN/stty.before"), after $(cat "$RUN/stty.after")"
[ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is left hidden"
poll mark_shown || fail "the shell's mark did not appear"
[[ "$(row 20)" == "$SHELL_MARK"* ]] || fail "the shell's mark is not on a line of its own at the window's foot: $(screen)"
echo PASS
