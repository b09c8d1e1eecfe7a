#!/usr/bin/env bash
# The driver's repeat blocks: a body runs until its check holds, a check that never holds fails after
# the count with the block's line named, and a block without its end fails. Usage: script_blocks.sh DRIVER
set -uo pipefail
driver=$1
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
status=0
# expect_run NAME WANT_STATUS STDERR_PATTERN SCRIPT
expect_run() {
    local err rc
    err=$(printf '%s\n' "$4" | "$driver" --save-dir "$save" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" -ne "$2" ] || ! grep -qE "$3" <<< "$err"; then
        echo "$1: status $rc, stderr: $err"
        status=1
    fi
}
expect_run "a body runs until its check holds" 0 '^$' "$(printf '%s\n' \
    'mark frame' 'repeat 5 atleast frame 250' 'wait 100' 'end' 'gained frame 300')"
expect_run "a check that never holds" 1 'line 1 failed: repeat 2 expect window shop: .* fails after 2 passes' \
    "$(printf '%s\n' 'repeat 2 expect window shop' 'wait 1' 'end')"
expect_run "a block without its end" 1 'line 2 failed: repeat 1 expect window shop: the block has no end' \
    "$(printf '%s\n' 'wait 1' 'repeat 1 expect window shop' 'wait 1')"
expect_run "an end without its block" 1 'line 1 failed: end: no repeat opens this end' 'end'
exit $status
