#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, waits for the title screen, opens and closes
# the exit question with the back key, answers yes with a click and expects a clean exit.
# Usage: window.sh GAME
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game_window "$1"
# The title screen has come when its music is asked for (start-up waits 2.2 s before it).
await "play sound: cover" 1 30
sleep 0.5
kill -0 $pid || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The back key twice opens and closes the exit question; a third time opens it, and yes quits.
for _ in 1 2 3; do
    xdotool key --window "$window" Escape
    sleep 0.5
done
kill -0 $pid || { echo "the game ended before the question was answered"; cat "$work/game.log"; exit 1; }
# The yes button of the question, in the pixels of a 1024x640 window.
xdotool mousemove --window "$window" 402 400 click 1
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "yes on the exit question did not quit"
    kill $pid
    exit 1
fi
status=0
wait $pid || status=$?

[ -s "$work/save/brasswick_save1false.json" ] || { echo "no save was written"; exit 1; }
echo "window test: exit status $status"
[ $status -eq 0 ] || cat "$work/game.log"
exit $status
