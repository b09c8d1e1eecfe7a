#!/usr/bin/env bash
# Plays driver scripts one after another on one save, each a fresh launch of the game.
# Usage: run_play.sh DRIVER [driver options --] SCRIPT...
# A script whose first line is "#! OPTIONS" launches with those options too (say, a later --now).
set -euo pipefail
driver=$1
shift
opts=()
if [[ " $* " == *" -- "* ]]; then
    while [ "$1" != "--" ]; do opts+=("$1"); shift; done
    shift
fi
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
for script in "$@"; do
    echo "== $(basename "$script")"
    extra=()
    first=$(head -n 1 "$script")
    if [[ "$first" == "#!"* ]]; then read -r -a extra <<< "${first#\#!}"; fi
    "$driver" --save-dir "$save" "${opts[@]}" "${extra[@]}" "$script"
done
