#!/usr/bin/env bash
# Plays each row of a table of boss fights and checks the boss's first moves, summons and projectiles
# under a fixed random source. A row: the boss id, how its run starts (a road place k >= 1 starts just
# past the k-th boss, 0 a run from the saloon, s the special task against that boss), the frames to
# watch after the intro, then the expected entries of the boss's journal in order.
# Usage: first_moves.sh DRIVER TABLE
set -euo pipefail
driver=$1
table=$2
failed=0
while read -r id start frames expected; do
    [[ -z "$id" || "$id" == \#* ]] && continue
    save=$(mktemp -d)
    script="$save/row.drive"
    {
        echo "until window cover 600"
        echo "set tutorial.first true"
        echo "set countPlay 4"
        case "$start" in
            0) echo "switch game" ;;
            s)
                echo "set tutorial.lastTaskDayTime 1767225600000"
                echo "set heroObject.currentTask {\"id\":\"special\",\"num\":0,\"reward\":[5,10,20],\"boss\":$id}"
                echo "switch game -2"
                ;;
            *) echo "switch game $start" ;;
        esac
        echo "skip 50000"
        echo "until run.boss.id $id 3000"
        # Past the intro; the bot answers the swipe hint of the first boss, if it shows.
        echo "wait 400"
        echo "autoplay 60 run.pause false"
        echo "wait $frames"
        echo "state"
        n=0
        for entry in $expected; do
            echo "expect run.boss.journal.$n $entry"
            n=$((n + 1))
        done
    } >"$script"
    if ! out=$("$driver" --seed 7 --size 1920x1080 --save-dir "$save" "$script" 2>&1); then
        echo "boss $id:"
        echo "$out" | grep -v '"ok":true' || true
        echo "$out" | grep -o '"journal":\[[^]]*\]' || true
        failed=1
    fi
    rm -rf "$save"
done <"$table"
exit $failed
