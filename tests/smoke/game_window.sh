# Sourced by the window tests: a virtual display of its own and the real game in a window on it.
# game_window GAME [SCREEN [OPTIONS...]]: a screen of SCREEN (1280x800x24 when not given) and the game
# started with OPTIONS (a window of 1024x640 when none are given). Sets `work` (a scratch folder, removed
# at exit), DISPLAY, `pid` and `window`; the game writes its debug lines to "$work/game.log" and its save
# under "$work/save".
# fail MESSAGE: says why, shows the game's log, ends the game and the test.
# logged LINE [COUNT]: whether the log holds LINE at least COUNT times.
# await LINE [COUNT [SECONDS]]: waits (60 s when not given) until it does, and fails if the game ends first.
game_window() {
    local game=$1 screen=${2:-1280x800x24}
    shift $(($# < 2 ? $# : 2))
    [ $# -gt 0 ] || set -- --windowed 1024x640
    work=$(mktemp -d)
    # The server picks a free display itself and writes its number, so that tests can run side by side.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n1 "$work/display")
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    SDL_AUDIODRIVER=dummy "$game" "$@" --save-dir "$work/save" --verbose >"$work/game.log" 2>&1 &
    pid=$!
    # A loaded machine (the whole suite at once) can take many seconds to map the window.
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --name '^Brasswick$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
}

fail() {
    echo "$1"
    cat "$work/game.log"
    kill $pid 2>/dev/null || true
    exit 1
}

logged() { [ "$(grep -cF "$1" "$work/game.log" || true)" -ge "${2:-1}" ]; }

await() {
    local line=$1 count=${2:-1} seconds=${3:-60}
    for _ in $(seq $((seconds * 10))); do
        logged "$line" "$count" && return 0
        kill -0 $pid 2>/dev/null || fail "the game ended while waiting for \"$line\""
        sleep 0.1
    done
    fail "never logged \"$line\""
}
