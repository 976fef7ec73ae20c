#!/usr/bin/env bash
# What vidorazo.exe answers with no screen, under Wine, against the Linux build's: --texto and
# --json for a table of names and dates, --help, --version, byte for byte to a pipe, with the
# same status; a wrong command line the same message on standard error and status 2; and the
# answer written to a console shown there as characters, accents and all; with no console, the
# full-screen run's report.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine.sh"

# Each case: the arguments, one a line.
cases=(
  $'--texto\nJUAN PEREZ\n25/12/1960'
  $'--json\nJUAN PEREZ\n25/12/1960'
  $'--texto\nJOSÉ MARÍA ÑÚÑEZ\n1/2/1990'
  $'--json\nMARIA DEL CARMEN DE LA SANTISIMA TRINIDAD GARCIA-LOPEZ DE HARO\n29/02/2000'
  $'--json\nzoë 🙂 straße\n31-12-99'
  $'--texto\n--\n-JUAN\n25/12/1960'
  $'--json\nA\n1'
  $'--help'
  $'-V'
  $'--texto\nJUAN'
  $'--json\n-JUAN\n25/12/1960'
  $'--nada'
  $'--pareja\nJUAN PEREZ\nMARÍA ñoño'
  $'--pareja\n--json\nJUAN PEREZ\nTOMAS DOMINGO'
  $'--pareja\nJUAN'
)
for c in "${cases[@]}"; do
  mapfile -t arguments <<<"$c"
  step "${arguments[*]}"
  linux_status=0
  "$LINUX_VIDORAZO" "${arguments[@]}" >"$WORK/linux.out" 2>"$WORK/linux.err" || linux_status=$?
  windows_status=0
  wine "$VIDORAZO" "${arguments[@]}" >"$WORK/windows.out" 2>"$WORK/windows.err" </dev/null || windows_status=$?
  [ "$windows_status" = "$linux_status" ] || fail "status $windows_status, the Linux build's $linux_status"
  cmp "$WORK/windows.out" "$WORK/linux.out" || fail "standard output differs: $(diff "$WORK/linux.out" "$WORK/windows.out" | head -5)"
  cmp "$WORK/windows.err" "$WORK/linux.err" || fail "standard error differs: $(diff "$WORK/linux.err" "$WORK/windows.err" | head -5)"
done

step "the full-screen run with no console: its report on standard output and status 100, as with no terminal"
windows_status=0
wine "$VIDORAZO" </dev/null >"$WORK/windows.out" 2>&1 || windows_status=$?
[ "$windows_status" = 100 ] || fail "with no console, status $windows_status"
[ "$(cat "$WORK/windows.out")" = "Runtime error 100 al leer el teclado: la entrada no es una consola" ] ||
  fail "with no console: $(cat "$WORK/windows.out")"

step "--help to the console"
start_wine -y 40 --help
expect_status 0
"$LINUX_VIDORAZO" --help >"$WORK/usage"
while IFS= read -r line; do
  [ -z "$line" ] || on_screen "$line" || fail "the console does not show the usage line \"$line\""
done <"$WORK/usage"
echo PASS
