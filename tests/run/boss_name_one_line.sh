#!/usr/bin/env bash
# The boss intro's name stands on one line in each language a device can pick: plays SCRIPT (which
# ends in `tree` at the intro) once a language and fails when the laid-out name is taller than one
# line of its fitted size.
# Usage: boss_name_one_line.sh DRIVER SCRIPT
set -euo pipefail
driver=$1
script=$2
status=0
for locale in en ru fr de es it nl pt pl zh-CN; do
    save=$(mktemp -d)
    answer=$("$driver" --locale "$locale" --save-dir "$save" "$script" | tail -n 1)
    rm -rf "$save"
    echo "$answer" | python3 -c '
import json, sys
def find(node):
    if node.get("name") == "boss_name":
        return node
    for child in node.get("children", []):
        found = find(child)
        if found:
            return found
name = find(json.load(sys.stdin)["tree"])
if name is None:
    sys.exit(sys.argv[1] + ": no boss name in the intro")
text, size, height = name["text"], name["fitted"], name["textSize"][1]
# One line stands about 1.4 times its size high; two lines near 2.8.
if height > 1.8 * size:
    sys.exit(f"{sys.argv[1]}: {text!r} takes {height:.0f} points at size {size:.0f}")
print(f"{sys.argv[1]}: {text!r} on one line")
' "$locale" || status=1
done
exit $status
