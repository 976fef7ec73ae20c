#!/usr/bin/env bash
# Signals from outside: the terminal is given back exactly as it was, and the program ends by
# that signal (the shell sees 128 + its number), for every signal whose default is to end the
# process. A crash signal is raised again after the restore, so a sanitizer still reports it.
# shellcheck source-path=SCRIPTDIR disable=SC2119 # start_run takes no arguments here
source "$(dirname "$0")/lib.sh"
dumps=$WORK/dumps
make_dumps "$dumps"

# Starts a run and brings it to a key wait: the title screen, or the name half typed.
to_wait() {
  start_run
  wait_screen "$(dump "$dumps" 1)"
  if [ "$1" = entry ]; then
    send x
    wait_screen "$(dump "$dumps" 2)"
    type_text "JU"
    wait_name JU
  fi
}

for sig in TERM HUP INT QUIT; do
  for at in title entry; do
    step "SIG$sig at the $at"
    to_wait "$at"
    kill -s "$sig" "$PID"
    expect_status $((128 + $(kill -l "$sig")))
    expect_terminal_restored
    expect_mark_below_screen
  done
done

for sig in USR1 USR2 ALRM PROF VTALRM IO PWR STKFLT XCPU XFSZ RTMIN RTMIN+1 RTMAX TRAP SYS; do
  step "SIG$sig at the title"
  to_wait title
  kill -s "$sig" "$PID"
  expect_status $((128 + $(kill -l "$sig")))
  expect_terminal_restored
  expect_mark_below_screen
done

for sig in SEGV ABRT; do
  step "SIG$sig at the title"
  to_wait title
  kill -s "$sig" "$PID"
  wait_file "$RUN/status"
  status=$(cat "$RUN/status")
  if sanitized && [ "$sig" = SEGV ]; then
    grep -q 'AddressSanitizer' "$RUN/stderr" || fail "no sanitizer report after SIGSEGV"
    [ "$status" != 0 ] || fail "status 0 after SIGSEGV"
  else
    [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "status $status after SIG$sig"
  fi
  expect_terminal_restored
  expect_mark_below_screen
done
echo PASS
