#!/usr/bin/env bash
# Starts the real game full screen on a virtual display of 1920x1080 with no window manager, which
# leaves the window at the size it was made with, and clicks where the window shows them: the title's
# options button in its top right corner, the close button of the options, and, once the window is
# made taller, the play button.
# Usage: no_window_manager.sh GAME
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game_window "$1" 1920x1080x24 --platform android
# Clicks at X Y, again every 2 s while the title's animation may still be bringing the button in, until
# the log holds LINE COUNT times; fails after 90 s.
click_until() {
    local x=$1 y=$2 line=$3 count=${4:-1}
    for _ in $(seq 45); do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        for _ in $(seq 20); do
            logged "$line" "$count" && return 0
            sleep 0.1
        done
        kill -0 $pid 2>/dev/null || fail "the game ended while waiting for \"$line\""
    done
    fail "a click at $x,$y never brought \"$line\""
}
# A loaded machine (the whole suite at once) can take a minute and more to reach the title.
await "play sound: cover" 1 120
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
# The clicks below are for a 1280x720 window: the stage of 1137x640 points at 1.125 pixels a point.
[ "$size" = 1280x720 ] || fail "the window is $size, not the 1280x720 that a server without a window manager leaves"
click_until 1209 79 "play sound: click"
sleep 0.5
click_until 871 196 "play sound: click" 2
# A taller window letterboxes the stage 90 pixels down: the click is low on the play button, below it
# but for the letterbox.
xdotool windowsize "$window" 1280 900
sleep 1
click_until 640 760 "Run startAs player_mc"
grep -q "W: 1280 " "$work/game.log" || fail "the stage was not fitted to the window's size"
kill $pid
echo "no window manager test: the stage fits the $size window and every click landed"
