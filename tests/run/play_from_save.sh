#!/usr/bin/env bash
# Plays driver scripts from a starting save: the save file holds only what differs from a new player.
# Usage: play_from_save.sh DRIVER SAVE.json SCRIPT...
set -euo pipefail
driver=$1
save_file=$2
shift 2
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
cp "$save_file" "$save/brasswick_save1false.json"
for script in "$@"; do
    echo "== $(basename "$script")"
    "$driver" --save-dir "$save" "$script"
done
