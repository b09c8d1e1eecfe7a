#!/usr/bin/env bash
# Fuzzes the readers of outside input (the save, the animation libraries, the promotion feed) with
# libFuzzer under ASan + UBSan, each for SECONDS (default 60). Findings land in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
out=build-fuzz
mkdir -p "$out/findings" "$out/corpus/save" "$out/corpus/feed" "$out/corpus/library"
cp tests/run/saves/*.json "$out/corpus/save/"
cp tests/fuzz/seeds/feed.json "$out/corpus/feed/"
"$out/library_seed" "$out/corpus/library/seed.zip"
status=0
for reader in save feed library; do
    echo "== $reader reader, ${seconds} s"
    "$out/${reader}_reader_fuzz" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
        -artifact_prefix="$out/findings/${reader}-" "$out/corpus/$reader" || status=1
done
exit $status
