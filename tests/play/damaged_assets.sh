#!/usr/bin/env bash
# The game on a copy of its assets with one file removed or damaged at a time: it still reaches a run,
# and says on standard error, in one line without --verbose, which file it cannot use and why. On the
# whole copy it says nothing.
# Usage: damaged_assets.sh DRIVER ASSETS
set -euo pipefail
driver=$1
assets=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'until window cover 900\nswitch game -1\nwait 60\nexpect window game\n' >"$work/play.drive"

# Each case: the file, how it is damaged (removed, garbage, or cut: its first 30 bytes kept), and the
# fault that its line must give after the file's path.
cases=(
    "- - "
    "sounds/snd_click.ogg removed no such file"
    "sounds/m_menu.ogg garbage not "
    "fonts/red_font_1.fnt removed no such file"
    "fonts/red_font_1.fnt garbage not a glyph descriptor"
    "fonts/white_font_4.png cut not a readable PNG or JPEG"
    "fonts/rustler.ttf removed the display font cannot be loaded"
    "fonts/rustler.ttf garbage the display font cannot be loaded"
    "particles/particle_hit.sde removed no such file"
    "particles/particle_hit.sde garbage the project is not a JSON"
    "textures/loading_background.jpg removed no such file"
    "textures/loading_background.jpg cut not a readable PNG or JPEG ("
    "textures/menu_bg@2x.png garbage not a readable PNG or JPEG ("
    "textures/close_bt@2x.png removed no such file"
)

# Plays one case in its folder and writes its verdict there.
play() {
    local dir=$1 file=$2 damage=$3 fault=$4
    mkdir -p "$dir"
    cp "$driver" "$dir/"
    # Links to every file but the damaged one keep the copies cheap.
    cp -rs "$assets" "$dir/assets"
    if [ "$file" != - ]; then
        local target="$dir/assets/$file"
        local original
        original=$(readlink "$target")
        rm "$target"
        case $damage in
            garbage) echo "this is no such file" >"$target" ;;
            cut) head -c 30 "$original" >"$target" ;;
        esac
    fi
    local status=0 what="$file $damage"
    [ "$file" != - ] || what="the whole copy"
    "$dir/$(basename "$driver")" --save-dir "$dir/save" "$work/play.drive" >"$dir/out" 2>"$dir/err" || status=$?
    {
        if [ $status -ne 0 ]; then
            echo "FAIL $what: the game did not reach a run (status $status)"
        elif [ "$file" = - ]; then
            if [ -s "$dir/err" ]; then echo "FAIL $what: expected nothing on standard error"; else echo "ok   $what"; fi
        elif [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -qF -- "$dir/assets/$file: $fault" "$dir/err"; then
            echo "ok   $what: $(cat "$dir/err")"
        else
            echo "FAIL $what: expected one line with \"$dir/assets/$file: $fault\""
        fi
    } >"$dir/verdict"
    grep -q "^ok" "$dir/verdict" || cat "$dir/err" >>"$dir/verdict"
}

n=0
for c in "${cases[@]}"; do
    read -r file damage fault <<<"$c"
    n=$((n + 1))
    play "$work/case$n" "$file" "$damage" "$fault" &
    # A few at a time: each is a whole game.
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || true; done
done
wait
failed=0
for i in $(seq 1 $n); do
    cat "$work/case$i/verdict"
    grep -q "^ok" "$work/case$i/verdict" || failed=1
done
exit $failed
