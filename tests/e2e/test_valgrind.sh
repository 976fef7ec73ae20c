#!/usr/bin/env bash
# A whole run under valgrind; skipped (77) where valgrind is missing or the build is sanitized.
exec "$(dirname "$0")/../valgrind/whole_run.sh" "$@"
