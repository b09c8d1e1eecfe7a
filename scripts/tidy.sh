#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the game and its tools, and fails on any finding.
# Usage: scripts/tidy.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null
findings=$(find src tools -name '*.cpp' -print0 |
    xargs -0 -P "$jobs" -n 4 clang-tidy -p build --quiet 2>/dev/null | grep -E "(warning|error):" | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    exit 1
fi
echo "clang-tidy: nothing found"
