#!/usr/bin/env bash
# One whole scripted run under valgrind in tmux, screen by screen against the console model:
# no memory error and no leak, or valgrind's exit status 99 fails it.
#   whole_run.sh PATH/TO/vidorazo PATH/TO/run_screens
# shellcheck source-path=SCRIPTDIR/../e2e
source "$(dirname "$0")/../e2e/lib.sh"
if ! command -v valgrind >/dev/null 2>&1; then
  echo "SKIP: valgrind is not installed (apt-get install valgrind)"
  exit 77
fi
if sanitized; then
  echo "SKIP: valgrind cannot run a sanitizer build"
  exit 77
fi
dumps=$WORK/dumps
make_dumps "$dumps" "JUAN PEREZ" "25/12/1960" S

start_run -p valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
  --errors-for-leak-kinds=all --track-fds=no \
  --suppressions="$(dirname "$(realpath "$0")")/vidorazo.supp" --log-file="$WORK/valgrind.log" "$VIDORAZO"
enter_person "$dumps" "JUAN PEREZ" "25/12/1960"
page_through "$dumps" 4 "$(dump_count "$dumps")"
wait_file "$RUN/status"
status=$(cat "$RUN/status")
if [ "$status" != 0 ]; then
  cat "$WORK/valgrind.log" >&2
  fail "exit status $status under valgrind"
fi
grep -q 'ERROR SUMMARY: 0 errors' "$WORK/valgrind.log" || { cat "$WORK/valgrind.log" >&2; fail "valgrind found errors"; }
expect_terminal_restored
grep "ERROR SUMMARY" "$WORK/valgrind.log"
echo PASS
