#!/usr/bin/env bash
# Installs what is missing, builds and bakes into build/, and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/brasswick "$@"
