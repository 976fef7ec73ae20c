# shellcheck shell=bash
# Harness for the end-to-end tests, sourced by each tests/e2e/test_*.sh:
#   test_x.sh PATH/TO/vidorazo [PATH/TO/run_screens]
# Each test gets its own tmux server. Every run of the program is a session of that server in
# which a small shell records the terminal modes before and after the program and its exit
# status, then prints a mark where the shell's next line would start and stays alive, so the
# screen the program left can still be read.
set -euo pipefail
export LC_ALL=C.UTF-8 LANG=C.UTF-8

VIDORAZO=$(realpath "${1:?usage: $0 PATH/TO/vidorazo [PATH/TO/run_screens]}")
RUN_SCREENS=${2:-}
# shellcheck disable=SC2034 # for the tests that source this file
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_NAME=$(basename "$0" .sh)

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed (apt-get install tmux)"
  exit 77
fi

# Seconds any wait may take before the test gives up: only a hung run ever needs it, so no wait
# here is a bound on how fast anything happens.
PATIENCE=60
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vz-$E2E_NAME.XXXXXX")
SOCKET="vz-$$-$E2E_NAME"
SHELL_MARK='<shell>'
RUN_COUNT=0
SESSION=""
RUN=""

tm() { tmux -L "$SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap e2e_cleanup EXIT
trap 'exit 1' INT TERM HUP

# Prints the reason, the screen of the current run and what the program wrote to stderr.
fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  if [ -n "$SESSION" ] && tm has-session -t "$SESSION" 2>/dev/null; then
    echo "--- screen ($(tm display -p -t "$SESSION" '#{pane_width}x#{pane_height}, cursor at column #{e|+:#{cursor_x},1}, row #{e|+:#{cursor_y},1}' 2>/dev/null)):" >&2
    tm capture-pane -p -t "$SESSION" >&2 || true
  fi
  if [ -n "$RUN" ] && [ -s "$RUN/stderr" ]; then
    echo "--- stderr of the program:" >&2
    head -c 4000 "$RUN/stderr" >&2
  fi
  exit 1
}

step() { echo "-- $*"; }

# start_run [-j] [-x COLS] [-y ROWS] [-t TERM] [-s STTY-SETTINGS] [-p PROGRAM...]: a new session
# running the program (or PROGRAM with its arguments, e.g. under valgrind), on a terminal first
# set with `stty STTY-SETTINGS` when given; returns once its pid is known. -j: as a foreground
# job of its own process group, as a job-control shell runs it, where SIGTSTP may stop it (a
# plain run's group is orphaned, as under `xterm -e`).
start_run() {
  local cols=80 rows=25 term=tmux-256color settings="" job=""
  local -a program=("$VIDORAZO")
  while [ $# -gt 0 ]; do
    case $1 in
      -j) job=1; shift ;;
      -x) cols=$2; shift 2 ;;
      -y) rows=$2; shift 2 ;;
      -t) term=$2; shift 2 ;;
      -s) settings=$2; shift 2 ;;
      -p) shift; program=("$@"); break ;;
      *) fail "start_run: unknown option $1" ;;
    esac
  done
  if [ -n "$SESSION" ]; then tm kill-session -t "$SESSION" 2>/dev/null || true; fi
  RUN_COUNT=$((RUN_COUNT + 1))
  SESSION="r$RUN_COUNT"
  RUN="$WORK/$SESSION"
  mkdir -p "$RUN"
  local quoted start
  quoted=$(printf ' %q' "${program[@]}")
  start="sh -c 'echo \$\$ > pid.new && mv pid.new pid && exec \"\$@\"' sh"
  [ -z "$job" ] || start="python3 '$E2E_DIR/job.py' pid"
  cat >"$RUN/wrap.sh" <<EOF
cd '$RUN'
export TERM='$term'
ulimit -c 0
${settings:+stty $settings}
stty -g > stty.before
$start $quoted 2> stderr
echo \$? > status.new
python3 '$E2E_DIR/terminal_released.py' \$\$
stty -g > stty.after
mv status.new status
printf '%s' '$SHELL_MARK'
exec sleep 3600
EOF
  # tmux gives the pane its default-terminal whatever -e says, so the wrapper sets TERM itself.
  tm start-server \; set -g status off \; set -g remain-on-exit on \; \
    new-session -d -s "$SESSION" -x "$cols" -y "$rows" \
    -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e TERM="$term" "sh '$RUN/wrap.sh'"
  wait_file "$RUN/pid"
  # shellcheck disable=SC2034 # for the tests that source this file
  PID=$(cat "$RUN/pid")
}

# Polls until the condition (a command) holds, every 25 ms; fails (1) after $PATIENCE seconds.
poll() {
  local deadline=$((SECONDS + PATIENCE))
  while ! "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.025
  done
}

wait_file() { poll test -e "$1" || fail "no $1 after $PATIENCE s"; }

screen() { tm capture-pane -p -t "$SESSION"; }
screen_colours() { tm capture-pane -p -e -t "$SESSION"; }
# Row N (1-based) of the screen as text, trailing blanks trimmed.
row() { tm capture-pane -p -t "$SESSION" -S $(($1 - 1)) -E $(($1 - 1)); }
pane() { tm display -p -t "$SESSION" "$1"; }
cursor() { pane '#{e|+:#{cursor_x},1},#{e|+:#{cursor_y},1}'; }

send() { tm send-keys -t "$SESSION" "$@"; }
type_text() { tm send-keys -t "$SESSION" -l "$1"; }
# send_bytes FILE: the bytes of FILE as raw input, in one write, not as a paste.
send_bytes() {
  local -a hex
  # shellcheck disable=SC2207
  hex=($(od -An -v -tx1 "$1"))
  tm send-keys -t "$SESSION" -H "${hex[@]}"
}
# paste_bytes FILE: the bytes of FILE as a bracketed paste, exactly as they are.
paste_bytes() {
  tm load-buffer -b vz "$1" \; paste-buffer -p -r -d -b vz -t "$SESSION"
}

# Trailing blanks of TEXT are not matched: the captured rows have theirs trimmed.
on_screen() {
  local text=$1
  text="${text%"${text##*[! ]}"}"
  screen | grep -qF -- "$text"
}
wait_for() {
  poll on_screen "$1" || fail "\"$1\" did not appear within $PATIENCE s"
}

# wait_screen FILE: until the whole screen reads as FILE (25 rows, trailing blanks trimmed).
screen_is() { screen >"$RUN/screen.now" && cmp -s "$RUN/screen.now" "$1"; }
wait_screen() {
  if ! poll screen_is "$1"; then
    echo "--- expected ($1) | actual:" >&2
    screen | diff --side-by-side --width=170 "$1" - >&2 || true
    fail "the screen did not become $(basename "$1") within $PATIENCE s"
  fi
}

# Prints the exit status of the current run once the wrapper has recorded it.
wait_status() {
  wait_file "$RUN/status"
  cat "$RUN/status"
}
expect_status() {
  wait_file "$RUN/status"
  local got
  got=$(cat "$RUN/status")
  [ "$got" = "$1" ] || fail "exit status $got, expected $1"
}

# Process state letter from /proc (R, S, T, Z...), or "gone".
proc_state() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo gone; return; }
  stat=${stat##*) }
  echo "${stat%% *}"
}
proc_ended() { case $(proc_state "$1") in gone | Z | X) return 0 ;; *) return 1 ;; esac; }
# The pids of the children of a process (processes may vanish while /proc is read).
children_of() {
  local parent=$1 stat fields ppid
  for stat in /proc/[0-9]*/stat; do
    { read -r fields <"$stat"; } 2>/dev/null || continue
    fields=${fields##*) } # the state, then the parent's pid
    ppid=${fields#* }
    ppid=${ppid%% *}
    if [ "$ppid" = "$parent" ]; then
      stat=${stat#/proc/}
      echo "${stat%/stat}"
    fi
  done
}
# User plus system CPU time of a process, in clock ticks (also of a zombie); fails once it is gone.
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo $((${12} + ${13}))
}
# Fails when the process uses more than 2 ticks of CPU in the half second from now.
expect_idle() {
  local before after
  before=$(cpu_ticks "$1") || fail "the program ended while it should wait for a key"
  sleep 0.5
  after=$(cpu_ticks "$1") || fail "the program ended while it should wait for a key"
  [ $((after - before)) -le 2 ] || fail "the program spent $((after - before)) ticks of CPU in 0.5 s while waiting for a key"
}

# After the program ended: the terminal as the shell had it before the run.
expect_terminal_restored() {
  cmp -s "$RUN/stty.before" "$RUN/stty.after" ||
    fail "terminal modes changed: before $(cat "$RUN/stty.before"), after $(cat "$RUN/stty.after")"
  # The mark may wrap, or scroll the screen, when the program left the cursor in the last column.
  poll mark_shown || fail "the shell's mark did not appear after the run"
  local flag expected
  for flag in cursor_flag=1 wrap_flag=1 alternate_on=0 keypad_flag=0 keypad_cursor_flag=0 \
    insert_flag=0 origin_flag=0 mouse_any_flag=0; do
    expected=${flag#*=}
    flag=${flag%=*}
    [ "$(pane "#{$flag}")" = "$expected" ] || fail "the terminal is left with $flag $(pane "#{$flag}")"
  done
  local shown
  shown=$(screen_colours | tr -d '\n')
  [ "$(attributes_before "${shown%%"$SHELL_MARK"*}")" = "default default plain" ] ||
    fail "the shell's line is left coloured: $(printf '%q' "$(screen_colours | grep -F -- "${SHELL_MARK:0:1}")")"
  expect_paste_mode_off
}
# Bracketed paste left on would wrap a paste into the shell in ESC[200~ ... ESC[201~, which the
# terminal then echoes; with it off only the text shows.
expect_paste_mode_off() {
  stty -F "$(pane '#{pane_tty}')" echo echoctl # the modes are checked already; the probe needs echo
  printf 'zz' >"$RUN/probe"
  paste_bytes "$RUN/probe"
  poll pasted_plain || fail "a paste after the run reads $(screen | tr -d '\n' | grep -o -- "$SHELL_MARK.\{0,20\}")"
}
pasted_plain() { screen | tr -d '\n' | grep -qF -- "${SHELL_MARK}zz"; }
mark_shown() { screen | tr -d '\n' | grep -qF -- "$SHELL_MARK"; }
# After an ending other than the closing notice the shell's next words begin a line of their
# own below the drawing, on the last row of an 80x25 window.
mark_on_last_row() { [[ "$(row 25)" == "$SHELL_MARK"* ]]; }
expect_mark_below_screen() { poll mark_on_last_row || fail "the shell's mark is not at the start of row 25: $(screen)"; }

# The foreground, background and weight in force after the SGR codes of a captured row.
attributes_before() {
  local rest=$1 fg=default bg=default weight=plain code
  local sgr=$'\e'"\\[([0-9;]*)m(.*)"
  while [[ $rest =~ $sgr ]]; do
    rest=${BASH_REMATCH[2]}
    IFS=';' read -ra codes <<<"${BASH_REMATCH[1]:-0}"
    for code in "${codes[@]:-0}"; do
      case $code in
        0) fg=default bg=default weight=plain ;;
        1) weight=bold ;;
        22) weight=plain ;;
        39) fg=default ;;
        49) bg=default ;;
        3[0-8] | 9[0-7]) fg=$code ;;
        4[0-8] | 10[0-7]) bg=$code ;;
      esac
    done
  done
  echo "$fg $bg $weight"
}

# make_dumps DIR [NAME DATE ANSWER]: the screens of that run as the console model plays it.
make_dumps() {
  [ -n "$RUN_SCREENS" ] || fail "this test needs the run_screens tool as its second argument"
  local dir=$1
  shift
  "$RUN_SCREENS" "$dir" "$@" >/dev/null || fail "run_screens $* failed"
}
# prompt KEY: the program's prompt of that name (nombre, fecha, primera, segunda), as run_screens
# --texts gives it, so that a test names no prompt of its own.
prompt() {
  [ -n "$RUN_SCREENS" ] || fail "this test needs the run_screens tool as its second argument"
  "$RUN_SCREENS" --texts | python3 -c 'import json, sys; print(json.load(sys.stdin)["prompts"][sys.argv[1]], end="")' "$1"
}
dump_count() { find "$1" -name '[0-9][0-9].txt' | wc -l; }
dump() { printf '%s/%02d.txt' "$1" "$2"; }
# The number of the dump that asks whether to show the missing numbers.
question_dump() { grep -l 'Quiere ver las cualidades' "$1"/[0-9][0-9].txt | head -1 | sed 's/.*\/0*\([0-9]*\)\.txt/\1/'; }
# enter_person DIR NAME DATE: from the title screen of DIR's run, a key, then NAME and DATE
# typed at their prompts, each screen awaited before its keys.
enter_person() {
  local dir=$1
  wait_screen "$(dump "$dir" 1)"
  send x
  wait_screen "$(dump "$dir" 2)"
  type_text "$2"
  send Enter
  wait_screen "$(dump "$dir" 3)"
  type_text "$3"
  send Enter
}
# page_through DIR FROM TO: the screens FROM to TO - 1 of DIR's run in turn, each awaited, then
# its key pressed: S at the question of the missing numbers, Space at any other.
page_through() {
  local dir=$1 question i
  question=$(question_dump "$dir")
  for ((i = $2; i < $3; i++)); do
    wait_screen "$(dump "$dir" "$i")"
    if [ "$i" = "$question" ]; then send S; else send Space; fi
  done
}
# The closing dump as the terminal shows it once the shell has printed its mark on row 13.
closing_with_mark() {
  local dir=$1 out=$2
  awk -v m="$SHELL_MARK" 'NR == 13 { print m; next } { print }' "$(dump "$dir" "$(dump_count "$dir")")" >"$out"
}

# The program's build uses AddressSanitizer.
sanitized() { grep -aq '__asan_init' "$VIDORAZO"; }

# The name as row 15 shows it: columns 27 to 78, trailing blanks trimmed.
name_field() {
  local r
  r=$(row 15)
  r=${r:26:52}
  printf '%s' "${r%"${r##*[! ]}"}"
}
name_is() { [ "$(name_field)" = "$1" ]; }
wait_name() { poll name_is "$1" || fail "the name reads '$(name_field)', expected '$1'"; }

# Bytes typed into the terminal that nothing has read yet.
unread_input() {
  python3 -c 'import fcntl, os, struct, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
print(struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0])' "$(pane '#{pane_tty}')"
}
