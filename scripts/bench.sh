#!/usr/bin/env bash
# Measures the game on this machine: a release build at 1920x1080 plays a late wave, the Zombie
# Train's fight, the shop and the saloon under the driver, and prints each scene's step and draw
# times (wall clock, and the CPU time of all the rasteriser's threads, which a loaded machine does
# not inflate), draw calls, quads, texture memory and the driver's peak memory.
# Usage: scripts/bench.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-600}
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scene() {
    local name=$1 setup=$2
    mkdir -p "$work/$name"
    cp tests/run/saves/bench.json "$work/$name/brasswick_save1false.json"
    printf '%b\nbench %s\nmemory\n' "until window cover 600\n$setup" "$frames" >"$work/$name.drive"
    build/brasswick-drive --size 1920x1080 --seed 3 --save-dir "$work/$name" "$work/$name.drive" |
        python3 scripts/bench_row.py "$name"
}

echo "scene         step median / p99   draw median / p99   draw CPU    draw calls       quads              textures    peak"
status=0
scene "late wave" "switch game 6\nautoplay 900" || status=1
scene "Zombie Train" "set allBoss.7.death true\nset allBoss.8.death true\nset allBoss.1.death true\nset allBoss.4.death true\nswitch game 4\nskip 50000\nuntil run.boss.id 5 3000\nautoplay 300" || status=1
scene "shop" "switch shop\nwait 120" || status=1
scene "saloon" "switch menu\nwait 120" || status=1
exit $status
