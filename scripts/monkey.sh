#!/usr/bin/env bash
# Long random play: for every seed, device kind and starting save, FRAMES frames of random taps,
# swipes, second fingers, back keys and suspends over the title, the saloon, its screens and runs,
# in chunks that each start from the title. Uses the ASan + UBSan build (build-sanitize/, made when
# missing); any error report or failed command stops it with a non-zero status. The defaults, 40 000
# frames for each of 3 seeds x 3 device kinds x 3 saves, make a million frames in all.
# Usage: scripts/monkey.sh [FRAMES] [SEEDS...]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-40000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
chunk=20000
[ "$frames" -lt $chunk ] && chunk=$frames
if [ ! -x build-sanitize/brasswick-drive ]; then
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize -j "$(nproc)" --target brasswick-drive >/dev/null
fi
saves=(new tests/run/saves/veteran.json tests/run/saves/arsenal.json)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
for seed in "${seeds[@]}"; do
    for platform in android ios desktop; do
        for save in "${saves[@]}"; do
            [ "$save" = new ] || [ -f "$save" ] || continue
            dir="$work/$seed-$platform-$(basename "$save" .json)"
            mkdir -p "$dir"
            [ "$save" = new ] || cp "$save" "$dir/brasswick_save1false.json"
            done_frames=0
            while [ $done_frames -lt "$frames" ]; do
                printf 'until window cover 900\nmonkey %d\nstate\n' $chunk >"$work/chunk.drive"
                if ! out=$(build-sanitize/brasswick-drive --platform "$platform" --seed $((seed * 1000 + done_frames / chunk)) \
                    --save-dir "$dir" "$work/chunk.drive" 2>&1); then
                    echo "seed $seed, $platform, $(basename "$save"), frames $done_frames to $((done_frames + chunk)):"
                    echo "$out" | tail -30
                    exit 1
                fi
                done_frames=$((done_frames + chunk))
            done
            echo "seed $seed, $platform, $(basename "$save"): $frames frames, last window $(echo "$out" | tail -1 | grep -o '"window":"[a-z]*"')"
        done
    done
done
