#!/usr/bin/env bash
# Makes the README's pictures from the real program: doc/title.png, doc/analysis.png (the
# temperament page) and doc/saturn.png, captured with their colours in a private tmux server at
# 80x25 during the run JUAN PEREZ, 25/12/1960, S, then drawn cell by cell by render_capture.py.
#   doc/make_pictures.sh [PATH/TO/vidorazo [OUT_DIR]]     (build/vidorazo and doc/ by default)
# Needs tmux, python3-pil and fonts-dejavu-core (PYTHON picks the interpreter, TERM_NAME the
# terminal type: tmux-256color or xterm-256color).
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8 # or tmux prints the box glyphs as '_'

DOC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PROGRAM=$(realpath "${1:-$DOC/../build/vidorazo}")
OUT=${2:-$DOC}
TERM_NAME=${TERM_NAME:-tmux-256color}
TIMEOUT=20 # seconds for any one screen to appear

die() {
  echo "make_pictures: $*" >&2
  if [ -n "${SOCKET:-}" ] && tm has-session -t pics 2>/dev/null; then
    echo "--- screen:" >&2
    screen >&2 || true
  fi
  exit 1
}

[ -x "$PROGRAM" ] || die "no program at $PROGRAM (build it first: make build)"
command -v tmux >/dev/null || die "tmux is not installed (apt-get install tmux)"
# The pyenv python may lack PIL; Debian's has it once python3-pil is installed.
if [ -z "${PYTHON:-}" ]; then
  PYTHON=python3
  "$PYTHON" -c 'import PIL' 2>/dev/null || PYTHON=/usr/bin/python3
fi
"$PYTHON" -c 'import PIL' 2>/dev/null || die "$PYTHON has no PIL (apt-get install python3-pil)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vz-pictures.XXXXXX")
SOCKET="vz-pictures-$$"
tm() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

screen() { tm capture-pane -p -t pics; }
# With -N the trailing blanks stay, so every cell keeps its own colours.
screen_colours() { tm capture-pane -p -e -N -t pics; }
send() { tm send-keys -t pics "$@"; }

# Polls every 25 ms until the command succeeds; fails after TIMEOUT seconds or when the program ends.
wait_until() {
  local deadline=$((SECONDS + TIMEOUT))
  until "$@"; do
    [ "$(tm display -p -t pics '#{pane_dead}')" = 0 ] || die "the program ended while waiting for: $*"
    [ "$SECONDS" -lt "$deadline" ] || die "timed out waiting for: $*"
    sleep 0.025
  done
}
shows() { screen | grep -qF -- "$1"; }
# The frame of a page is sent whole at its key wait; two equal captures mean tmux has all of it.
settled() {
  local first
  first=$(screen_colours)
  sleep 0.025
  [ "$first" = "$(screen_colours)" ]
}
# A report page is complete once the bottom of its frame is on row 25, its last row.
page_done() { screen | sed -n 25p | grep -q '^╚═*╝$' && settled; }
wait_text() { wait_until shows "$1"; }
wait_page() {
  wait_text "$1"
  wait_until page_done
}

# capture NAME: the screen as it is now, drawn as OUT/NAME.png.
capture() {
  screen_colours >"$WORK/$1.txt"
  "$PYTHON" "$DOC/render_capture.py" "$WORK/$1.txt" "$OUT/$1.png"
  echo "$OUT/$1.png"
}

# Presses a key on each result page, S at the question, until the Saturn square is on screen.
walk_to_saturn() {
  local pages before
  for ((pages = 0; pages < 40; pages++)); do
    shows "CUADRADO DE MAGICO SATURNO" && return 0
    before=$(screen)
    if shows "¿Quiere ver las cualidades"; then send S; else send Space; fi
    wait_until changed_from "$before"
    wait_until page_done
  done
  die "no Saturn square after $pages pages"
}
changed_from() { [ "$(screen)" != "$1" ]; }

mkdir -p "$OUT"
tm start-server \; set -g status off \; set -g remain-on-exit on \; \
  set -g default-terminal "$TERM_NAME" \; \
  new-session -d -s pics -x 80 -y 25 -e LANG=C.UTF-8 "$(printf '%q' "$PROGRAM")"
[ "$(tm display -p -t pics '#{pane_width}x#{pane_height}')" = 80x25 ] || die "the pane is not 80x25"

wait_text "Z I V I R U D O"
wait_text "Versión 1.0"
wait_until settled
capture title
send Space

wait_text "NOMBRE Y APELLIDOS ="
send -l "JUAN PEREZ"
send Enter
wait_text "FECHA DE NACIMIENTO dd/mm/aaaa ="
send -l "25/12/1960"
send Enter

wait_page "ANALISIS DEL TEMPERAMENTO"
wait_text "NUMERO = 8"
capture analysis

walk_to_saturn
wait_page "CUADRADO DE MAGICO SATURNO"
capture saturn
