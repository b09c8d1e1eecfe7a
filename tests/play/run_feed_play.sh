#!/usr/bin/env bash
# Plays driver scripts against a promotion feed on 127.0.0.1 that serves the given pictures.
# Usage: run_feed_play.sh FEED_SERVER PICTURES DRIVER [driver options --] SCRIPT...
# PICTURES is a comma-separated list of picture files.
set -euo pipefail
server=$1
IFS=, read -r -a pictures <<< "$2"
shift 2
dir=$(mktemp -d)
mkfifo "$dir/in"
"$server" "${pictures[@]}" < "$dir/in" > "$dir/address" &
pid=$!
exec 3> "$dir/in"
trap 'exec 3>&-; wait "$pid" || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [ -s "$dir/address" ] && break; sleep 0.05; done
address=$(head -n 1 "$dir/address")
[ -n "$address" ] || { echo "the feed server did not start" >&2; exit 1; }
driver=$1
shift
if [[ " $* " == *" -- "* ]]; then
    opts=()
    while [ "$1" != "--" ]; do opts+=("$1"); shift; done
    shift
    exec_args=("${opts[@]}" --feed "$address" -- "$@")
else
    exec_args=(--feed "$address" -- "$@")
fi
"$(dirname "$0")/run_play.sh" "$driver" "${exec_args[@]}"
