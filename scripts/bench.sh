#!/usr/bin/env bash
# Measures the game on this machine: a release build at 1920x1080 plays a late wave, the Zombie
# Train's fight, the shop and the saloon under the driver, and prints each scene's step and draw
# times (wall clock, and the CPU time of all the rasteriser's threads, which a loaded machine does
# not inflate), draw calls, quads, texture memory and the driver's peak memory.
# Given other build folders (say, a build of an older commit), it measures each scene on every build in
# turn, so that the builds meet the same load and can be compared row by row.
# Usage: scripts/bench.sh [FRAMES] [BUILD_DIR...]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-600}
shift || true
builds=(build "$@")
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
for b in "${builds[@]}"; do
    [ -x "$b/brasswick-drive" ] || { echo "bench: $b/brasswick-drive is missing" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene() {
    local name=$1 setup=$2 b label
    printf '%b\nbench %s\nmemory\n' "until window cover 600\n$setup" "$frames" >"$work/scene.drive"
    for b in "${builds[@]}"; do
        label=$name
        [ ${#builds[@]} -eq 1 ] || label="$name ($b)"
        rm -rf "$work/save" && mkdir -p "$work/save"
        cp tests/run/saves/bench.json "$work/save/brasswick_save1false.json"
        "$b/brasswick-drive" --size 1920x1080 --seed 3 --save-dir "$work/save" "$work/scene.drive" |
            python3 scripts/bench_row.py "$label" || return 1
    done
}

echo "scene         step median / p99   draw median / p99   draw CPU    draw calls       quads              textures    peak"
status=0
scene "late wave" "switch game 6\nautoplay 900" || status=1
scene "Zombie Train" "set allBoss.7.death true\nset allBoss.8.death true\nset allBoss.1.death true\nset allBoss.4.death true\nswitch game 4\nskip 50000\nuntil run.boss.id 5 3000\nautoplay 300" || status=1
scene "shop" "switch shop\nwait 120" || status=1
scene "saloon" "switch menu\nwait 120" || status=1
exit $status
