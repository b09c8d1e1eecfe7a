#!/usr/bin/env bash
# With no display the game stops at once with one line and a failing status; with the offscreen
# driver asked for by the user it plays to the title screen as ever.
# Usage: no_display.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
pid=""
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@"; }

status=0
headless timeout 30 "$game" --save-dir "$work/save" >"$work/out" 2>"$work/err" || status=$?
[ $status -ne 124 ] || { echo "with no display the game ran on"; exit 1; }
[ $status -ne 0 ] || { echo "with no display the game ended with success"; exit 1; }
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "no display" "$work/err"; then
    echo "with no display, expected one line that says so; got:"
    cat "$work/err"
    exit 1
fi

# Started by env alone, which becomes the game, so that $pid is the game's own and the trap ends it.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$game" --save-dir "$work/save" \
    --verbose >"$work/log" 2>&1 &
pid=$!
# A loaded machine (the whole suite at once, under the sanitizers) can take minutes to reach the title.
for _ in $(seq 1800); do
    grep -q "play sound: cover" "$work/log" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
grep -q "play sound: cover" "$work/log" || { echo "the offscreen driver never reached the title"; cat "$work/log"; exit 1; }
echo "no display test: refused with \"$(cat "$work/err")\"; the offscreen driver plays"
