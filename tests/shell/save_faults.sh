#!/usr/bin/env bash
# Launches on saves with faults and checks what the player is left with and the one line each fault
# leaves on stderr, without --verbose.
# Usage: save_faults.sh DRIVER
set -euo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# launch NAME SCRIPT: one launch on the save folder "$work/NAME"; stderr lands in "$work/NAME.err".
launch() {
    "$driver" --save-dir "$work/$1" <<<"$2" >"$work/$1.out" 2>"$work/$1.err" ||
        fail "$1: the launch failed: $(tail -n 3 "$work/$1.err")"
}
lines() { wc -l <"$work/$1.err"; }

# A field of the wrong kind is dropped, named with its file; the rest of the save is played.
mkdir "$work/field"
echo '{"savedObject": {"heroObject": {"gold": "lots", "gem": 5, "ring": 0}}}' >"$work/field/brasswick_save1false.json"
launch field $'until window cover 900\nexpect heroObject.gold 0\nexpect heroObject.gem 5'
grep -qx "save $work/field/brasswick_save1false.json: heroObject.gold: \"lots\" is not a whole number, kept 0" \
    "$work/field.err" || fail "field: $(cat "$work/field.err")"
[ "$(lines field)" = 1 ] || fail "field: $(cat "$work/field.err")"

# A save nested far deeper than any is set aside, and the last good copy is played.
mkdir "$work/nested"
python3 -c 'import sys; sys.stdout.write("{\"savedObject\": {\"heroObject\": " + "[" * 100000 + "]" * 100000 + "}}")' \
    >"$work/nested/brasswick_save1false.json"
echo '{"savedObject": {"heroObject": {"gold": 7, "ring": 0}}}' >"$work/nested/brasswick_save1false.last.json"
launch nested $'until window cover 900\nexpect heroObject.gold 7'
grep -q "brasswick_save1false.json: lists or records nested more than .* deep; set aside as " "$work/nested.err" ||
    fail "nested: $(cat "$work/nested.err")"
[ "$(lines nested)" = 1 ] || fail "nested: $(cat "$work/nested.err")"

# A save that cannot be read is left as it is, and the launch (a new player's) writes nothing.
mkdir -p "$work/unread/brasswick_save1false.json"
launch unread $'until window cover 900\nexpect countPlay -1\nswitch menu\nwait 30'
grep -q "brasswick_save1false.json: cannot read: .*; left as it is, and this launch saves nothing" "$work/unread.err" ||
    fail "unread: $(cat "$work/unread.err")"
[ "$(lines unread)" = 1 ] || fail "unread: $(cat "$work/unread.err")"
[ -d "$work/unread/brasswick_save1false.json" ] || fail "unread: the save was replaced"
[ -z "$(ls "$work/unread/brasswick_save1false.json")" ] || fail "unread: written into"
[ -z "$(ls "$work/unread" | grep -v '^brasswick_save1false.json$' | grep -v '^game_services.json$' || true)" ] ||
    fail "unread: wrote $(ls "$work/unread")"
echo "save faults: each kept to its line"
