#!/usr/bin/env bash
# Starts the real game full screen on a virtual display of 1920x1080 with no window manager, which
# leaves the window at the size it was made with, and clicks where the window shows them: the title's
# options button in its top right corner, the close button of the options, and, once the window is
# made taller, the play button.
# Usage: no_window_manager.sh GAME
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game_window "$1" 1920x1080x24 --platform android
fail() {
    echo "$1"
    cat "$work/game.log"
    kill $pid 2>/dev/null || true
    exit 1
}
# Waits up to 60 s until the log holds LINE at least COUNT times.
await() {
    local line=$1 count=${2:-1}
    for _ in $(seq 600); do
        [ "$(grep -cF "$line" "$work/game.log" || true)" -ge "$count" ] && return 0
        kill -0 $pid 2>/dev/null || fail "the game ended while waiting for \"$line\""
        sleep 0.1
    done
    fail "never logged \"$line\""
}
await "play sound: cover"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
# The clicks below are for a 1280x720 window: the stage of 1137x640 points at 1.125 pixels a point.
[ "$size" = 1280x720 ] || fail "the window is $size, not the 1280x720 that a server without a window manager leaves"
# The play button comes in with the title's animation.
sleep 3
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 1209 79
await "play sound: click"
sleep 0.5
click 871 196
await "play sound: click" 2
# A taller window letterboxes the stage 90 pixels down: the click is low on the play button, below it
# but for the letterbox.
xdotool windowsize "$window" 1280 900
sleep 1
click 640 760
await "Run startAs player_mc"
grep -q "W: 1280 " "$work/game.log" || fail "the stage was not fitted to the window's size"
kill $pid
echo "no window manager test: the stage fits the $size window and every click landed"
