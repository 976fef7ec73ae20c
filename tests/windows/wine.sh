# shellcheck shell=bash
# The Windows edition under Wine in the end-to-end tests' harness, sourced after tests/e2e/lib.sh
# by each tests/windows/test_*.sh:
#   test_x.sh PATH/TO/vidorazo.exe PATH/TO/run_screens PATH/TO/vidorazo [PATH/TO/typed_ahead.exe]
# with WINEPREFIX naming a prefix already made (make_prefix.sh). Wine's console draws the
# program's cells into the tmux pane with their colours, so the pane reads as for the terminal
# edition.

LINUX_VIDORAZO=$(realpath "${3:?usage: $0 vidorazo.exe run_screens vidorazo}")
if ! command -v wine >/dev/null 2>&1; then
  echo "SKIP: wine is not installed (tools/setup.sh windows)"
  exit 77
fi
[ -f "${WINEPREFIX:?WINEPREFIX must name the tests\' Wine prefix}/system.reg" ] ||
  fail "no Wine prefix in $WINEPREFIX (tests/windows/make_prefix.sh makes it)"
export WINEDEBUG=-all

# start_wine [-x COLS] [-y ROWS] [ARGUMENT...]: the .exe run under Wine in a new session.
start_wine() {
  local -a size=()
  while [ $# -gt 0 ]; do
    case $1 in
      -x | -y) size+=("$1" "$2"); shift 2 ;;
      *) break ;;
    esac
  done
  start_run "${size[@]}" -p env WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all wine "$VIDORAZO" "$@"
}

# Every cell of rows FROM to TO (1-based) in the SGR colours FOREGROUND;BACKGROUND, as tmux
# holds them.
cells_coloured() {
  screen_colours | python3 "$E2E_DIR/../windows/sgr_cells.py" "$1" "$2" "$3"
}
expect_coloured() {
  local got
  got=$(cells_coloured "$@") || fail "rows $1 to $2 are not all in $3: $got"
}

# make_cursors FILE [NAME DATE ANSWER]: where the model has the cursor on each screen of that run,
# as make_dumps writes the screens.
make_cursors() {
  local file=$1
  shift
  "$RUN_SCREENS" --cursors "$file" "$WORK/cursor-dumps" "$@" >/dev/null || fail "run_screens $* failed"
}
# expect_cursor FILE N: the cursor where the model has it on screen N.
expect_cursor() {
  local want
  want=$(sed -n "$2p" "$1")
  poll cursor_is "$want" || fail "the cursor is at $(cursor), expected $want (screen $2)"
}
cursor_is() { [ "$(cursor)" = "$1" ]; }

# expect_page DUMPS CURSORS N: screen N of the dumps, in yellow on blue, the cursor where the
# model has it (make_dumps and make_cursors wrote DUMPS and CURSORS from the same run).
expect_page() {
  wait_screen "$(dump "$1" "$3")"
  expect_coloured 1 25 "93;44"
  expect_cursor "$2" "$3"
}

# close_window SCREEN: the run's last screen stays, the program waiting, in Wine's console, a
# window of the program's own as a double-click's is, until a key closes it.
close_window() {
  wait_screen "$1"
  expect_idle "$PID"
  send Space
}
