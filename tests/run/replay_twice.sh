#!/usr/bin/env bash
# The same seed, save and script give the same state twice: plays SCRIPT twice from SAVE and compares
# the last answers. Usage: replay_twice.sh DRIVER SAVE.json SCRIPT
set -euo pipefail
driver=$1
save_file=$2
script=$3
out=()
for run in 1 2; do
    save=$(mktemp -d)
    cp "$save_file" "$save/brasswick_save1false.json"
    out+=("$("$driver" --seed 7 --save-dir "$save" "$script" | tail -n 1)")
    rm -rf "$save"
done
if [ "${out[0]}" != "${out[1]}" ]; then
    echo "the two plays ended in different states:"
    diff <(echo "${out[0]}" | tr ',' '\n') <(echo "${out[1]}" | tr ',' '\n') | head -20
    exit 1
fi
echo "same state twice"
