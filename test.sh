#!/usr/bin/env bash
# Installs what is missing, builds and bakes into build/, and runs every test.
# With --sanitize the tests run on the ASan + UBSan build in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
[ "${1:-}" = "--sanitize" ] && preset=sanitize
scripts/install-packages.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
