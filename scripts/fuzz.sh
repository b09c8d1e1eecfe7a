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
# A player record nested 100,000 deep (200 KB): the save reader must walk it without recursing.
python3 -c 'import sys; sys.stdout.write("{\"savedObject\": {\"heroObject\": " + "[" * 100000 + "]" * 100000 + "}}")' \
    >"$out/corpus/save/nested.json"
cp tests/fuzz/seeds/feed.json tests/fuzz/seeds/feed_picture.png "$out/corpus/feed/"
"$out/library_seed" "$out/corpus/library/seed.zip"
status=0
for reader in save feed library; do
    echo "== $reader reader, ${seconds} s"
    # The save's inputs run long enough to hold the nested record above.
    max_len=65536
    [ "$reader" = save ] && max_len=262144
    "$out/${reader}_reader_fuzz" -max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len" \
        -artifact_prefix="$out/findings/${reader}-" "$out/corpus/$reader" || status=1
done
exit $status
