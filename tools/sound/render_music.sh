#!/usr/bin/env bash
# Renders an ABC score to a seamless Ogg loop: abc2midi, fluidsynth, then whatever rings past the last bar
# is mixed back onto the start and the loop is cut at exactly beats x 60 / bpm seconds.
# A score declares its length in a comment line "% loop-beats: N", counted in the beat of its "Q:" line.
# Usage: render_music.sh SCORE.abc OUT.ogg WORKDIR
set -euo pipefail
set -f
score=$1 out=$2 work=$3
fail() { echo "$score: $*" >&2; exit 1; }

soundfonts=(/usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/FluidR3_GS.sf2)
for sf in "${soundfonts[@]}"; do [[ -r $sf ]] || fail "soundfont $sf is missing"; done

beats=$(sed -n 's/^% loop-beats: *\([0-9][0-9]*\) *$/\1/p' "$score" | head -1)
bpm=$(sed -n 's/^Q: *[0-9]*\/[0-9]* *= *\([0-9][0-9]*\) *$/\1/p' "$score" | head -1)
[[ -n $beats ]] || fail 'no "% loop-beats: N" line'
[[ -n $bpm ]] || fail 'no "Q:1/4=BPM" tempo line'

mkdir -p "$work"
name=$(basename "$score" .abc)
mid=$work/$name.mid raw=$work/$name.f32 wav=$work/$name.wav

# abc2midi and fluidsynth report faults but exit 0, so their words decide.
log=$(abc2midi "$score" -o "$mid" 2>&1) || fail "abc2midi failed with status $? (a %%MIDI drum line whose numbers do not match its strokes crashes it): $log"
if grep -qE '^(Error|Warning)' <<<"$log"; then fail "$(grep -E '^(Error|Warning)' <<<"$log" | head -3)"; fi
[[ -s $mid ]] || fail "abc2midi wrote no MIDI"

log=$(fluidsynth -ni -q -g 0.5 -r 44100 -O float -T raw -F "$raw" "${soundfonts[@]}" "$mid" 2>&1) ||
    fail "fluidsynth failed: $log"
if grep -qiE 'error|warning|fail' <<<"$log"; then fail "fluidsynth: $(head -3 <<<"$log")"; fi
[[ -s $raw ]] || fail "fluidsynth rendered nothing"

length=$(awk -v b="$beats" -v q="$bpm" 'BEGIN { printf "%.6f", b * 60 / q }')
sox -R -t raw -r 44100 -e floating-point -b 32 -c 2 "$raw" -e floating-point -b 32 "$wav"
rendered=$(soxi -D "$wav")
# The render holds the loop and then only rings out; music past that means a wrong beat count.
awk -v r="$rendered" -v l="$length" 'BEGIN { exit !(r >= l - 0.05) }' ||
    fail "declares $beats beats ($length s) but the music lasts only $rendered s"
late=$(sox "$wav" -n trim "$(awk -v l="$length" 'BEGIN { print l + 2 }')" 1 stats 2>&1 |
    awk '/RMS lev dB/ { print $4 }')
if [[ -n $late ]] && awk -v d="$late" 'BEGIN { exit !(d != "-inf" && d > -50) }'; then
    fail "declares $beats beats ($length s) but music still plays 2 s later"
fi

sox -R "$wav" "$work/$name.head.wav" trim 0 "$length"
if awk -v r="$rendered" -v l="$length" 'BEGIN { exit !(r > l) }'; then
    sox -R "$wav" "$work/$name.tail.wav" trim "$length"
    sox -R -m -v 1 "$work/$name.head.wav" -v 1 "$work/$name.tail.wav" "$work/$name.loop.wav" trim 0 "$length"
else
    sox -R "$work/$name.head.wav" "$work/$name.loop.wav" pad 0 "$length" trim 0 "$length"
fi
# Music sits under the effects: its peaks stay 12 dB below full scale.
sox -R "$work/$name.loop.wav" -b 16 "$work/$name.out.wav" gain -n -12
oggenc -Q -q4 -s 1 -o "$out.part" "$work/$name.out.wav" || fail "oggenc failed"
mv "$out.part" "$out"
