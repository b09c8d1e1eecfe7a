#!/usr/bin/env bash
# An hour of simulated play with a hundred screen changes: the saloon, the shop, the gallery, the bar
# game and runs in turn, 2160 frames (36 s) a change. The resident size at the end must be where it
# was after the first ten minutes, within 5 % and 20 MB.
# Usage: long_session.sh DRIVER SAVE.json
set -euo pipefail
driver=$1
save_file=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$save_file" "$work/brasswick_save1false.json"
script="$work/session.drive"
screens=(menu shop menu aciv menu minigame menu game)
{
    echo "until window cover 900"
    for i in $(seq 1 100); do
        screen=${screens[$(((i - 1) % ${#screens[@]}))]}
        echo "switch $screen"
        if [ "$screen" = game ]; then
            echo "autoplay 2100"
        else
            echo "wait 2100"
            echo "expect window $screen"
        fi
        echo "wait 60"
        [ "$i" -eq 17 ] && echo "memory"
    done
    echo "memory"
} >"$script"
"$driver" --size 1137x640 --save-dir "$work" "$script" | python3 -c '
import json, sys
replies = [json.loads(line) for line in sys.stdin if line.strip()]
bad = [r for r in replies if not r.get("ok")]
if bad:
    sys.exit(f"failed: {bad[0]}")
early, late = [r["memory"]["rss_kb"] for r in replies if "memory" in r]
print(f"resident after ten minutes {early / 1024:.1f} MB, after an hour {late / 1024:.1f} MB")
if late > early * 1.05 + 20 * 1024:
    sys.exit("the resident size grew")
'
