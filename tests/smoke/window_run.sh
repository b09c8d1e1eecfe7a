#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and plays into a run with mouse clicks: the
# title's play button (a new player's first launch goes straight into the tutorial run), the back key
# for the pause options, the way out to the saloon and its yes, the top panel's title button, and the
# exit question answered yes. Expects the run's start in the debug lines and a clean exit.
# Usage: window_run.sh GAME
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game_window "$1"
# Clicks at a point given in the pixels of the 1024x640 window (the stage's points at that size).
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-0.5}"
}

await "play sound: cover"
# The play button comes in with the title's animation.
sleep 3
xdotool windowactivate --sync "$window" 2>/dev/null || true
click 512 531
await "Run startAs player_mc"
await "screen game"
sleep 2
xdotool key --window "$window" Escape
sleep 0.5
# The options' way to the saloon, then yes on "progress will be lost".
click 512 430 1
click 402 400
await "screen menu"
sleep 2
# The top panel's title button, then the exit question by the back key, answered yes.
click 48 49
await "screen cover" 2
sleep 3
xdotool key --window "$window" Escape
sleep 0.5
kill -0 $pid || fail "the game ended before the question was answered"
click 402 400 0
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "yes on the exit question did not quit"
status=0
wait $pid || status=$?

grep -q "event Run / startAs / player_mc" "$work/game.log" || fail "the run's start was not tracked"
[ -s "$work/save/brasswick_save1false.json" ] || fail "no save was written"
echo "window run test: exit status $status"
[ $status -eq 0 ] || cat "$work/game.log"
exit $status
