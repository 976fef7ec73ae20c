#!/usr/bin/env bash
# Alt codes as the Windows console gives them (Alt held, the code on the keypad, the character on
# the Alt key's release), written into the console's input by typed_ahead.exe before the program
# starts, since Wine's console makes no such events from what tmux types: Alt+0209 puts Ñ in
# the name as one character, and an Alt code at a page passes that page alone.
# Usage: test_alt_codes.sh PATH/TO/vidorazo.exe PATH/TO/run_screens PATH/TO/vidorazo PATH/TO/typed_ahead.exe
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_wine takes no arguments here
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"
typed_ahead=$(realpath "${4:?usage: $0 vidorazo.exe run_screens vidorazo typed_ahead.exe}")
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960"
# The program as typed_ahead.exe starts it, by its path on Wine's drive for /.
exe_path="Z:${VIDORAZO//\//\\}"
start_ahead() { start_run -p env WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all wine "$typed_ahead" "$exe_path" "$@"; }

step "Alt+0209 at the name"
start_ahead x @0209=Ñ JUAN
wait_name "ÑJUAN"

step "Alt+65 at the first page passes that page alone"
start_ahead x "JUAN PEREZ" @enter 25/12/1960 @enter @65=A
wait_screen "$(dump "$dumps" 5)"
# A key typed now must show the next page: had the code passed more, this would be past it.
send Space
wait_screen "$(dump "$dumps" 6)"
echo PASS
