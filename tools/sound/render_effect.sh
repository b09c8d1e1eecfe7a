#!/usr/bin/env bash
# Renders an effect recipe to a mono Ogg: a few layers, mixed, levelled to a peak, trimmed at both ends
# and given a short fade so that it starts at once and ends without a click.
#
# A recipe is lines of words (no quoting; "#" starts a comment line):
#   layer NAME synth ...          sox synthesis and effects on silence: "synth 0.2 sine 440 fade q 0 0.2 0.1"
#   layer NAME gm BANK:PROG BPM ABC-NOTES... [: EFFECTS...]
#                                 notes on a General MIDI (bank 0) or GS (other banks) instrument;
#                                 BANK:PROG "drum" plays the percussion channel
#   layer NAME voice VOICE PITCH SPEED TEXT... [: EFFECTS...]
#                                 espeak-ng speech ("[[...]]" for phonemes), then sox effects
#   mix [EFFECTS...]              sox effects on the sum of the layers
#   level DB                      peak level in dB below full scale (required)
# Usage: render_effect.sh RECIPE.fx OUT.ogg WORKDIR
set -euo pipefail
set -f
recipe=$1 out=$2 work=$3
fail() { echo "$recipe${lineno:+:$lineno}: $*" >&2; exit 1; }

soundfonts=(/usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/FluidR3_GS.sf2)
float=(-r 44100 -c 1 -e floating-point -b 32)
rm -rf "$work"
mkdir -p "$work"

run_sox() {
    local log
    log=$(sox -R "$@" 2>&1) || fail "sox: ${log##*sox FAIL }"
    if grep -q 'WARN' <<<"$log"; then fail "sox: $(grep 'WARN' <<<"$log" | head -1)"; fi
}

render_gm() {  # NAME BANK:PROG BPM NOTES... then effects in $effects
    local name=$1 instrument=$2 bpm=$3
    shift 3
    [[ $bpm =~ ^[0-9]+$ ]] || fail "tempo '$bpm' is not a whole number"
    local abc=$work/$name.abc mid=$work/$name.mid raw=$work/$name.f32
    {
        printf 'X:1\nT:%s\nM:none\nL:1/8\nQ:1/4=%s\nK:C\n' "$name" "$bpm"
        if [[ $instrument == drum ]]; then
            printf '%%%%MIDI channel 10\n'
        elif [[ $instrument =~ ^([0-9]+):([0-9]+)$ ]]; then
            printf '%%%%MIDI control 0 %s\n%%%%MIDI program %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        else
            fail "instrument '$instrument' is not BANK:PROGRAM or drum"
        fi
        printf '%s\n' "$*"
    } >"$abc"
    local log
    log=$(abc2midi "$abc" -o "$mid" 2>&1) || fail "abc2midi failed with status $?"
    if grep -qE '^(Error|Warning)' <<<"$log"; then fail "notes: $(grep -E '^(Error|Warning)' <<<"$log" | head -1)"; fi
    log=$(fluidsynth -ni -q -g 0.5 -r 44100 -O float -T raw -F "$raw" "${soundfonts[@]}" "$mid" 2>&1) ||
        fail "fluidsynth failed"
    if grep -qiE 'error|warning|fail' <<<"$log"; then fail "fluidsynth: $(head -1 <<<"$log")"; fi
    [[ -s $raw ]] || fail "fluidsynth rendered nothing"
    run_sox -t raw -r 44100 -e floating-point -b 32 -c 2 "$raw" "${float[@]}" "$work/$name.wav" remix - "${effects[@]}"
}

render_voice() {  # NAME VOICE PITCH SPEED TEXT...
    local name=$1 voice=$2 pitch=$3 speed=$4
    shift 4
    [[ $pitch =~ ^[0-9]+$ && $speed =~ ^[0-9]+$ ]] || fail "voice pitch and speed must be whole numbers"
    local log
    log=$(espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$work/$name.speech.wav" "$*" 2>&1) ||
        fail "espeak-ng: $log"
    [[ -z $log ]] || fail "espeak-ng: $log"
    run_sox "$work/$name.speech.wav" "${float[@]}" "$work/$name.wav" "${effects[@]}"
}

layers=() mix_effects=() level="" lineno=0
while IFS= read -r line || [[ -n $line ]]; do
    lineno=$((lineno + 1))
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    effects=()
    if [[ $line == *" : "* ]]; then
        read -ra effects <<<"${line#* : }"
        line=${line%% : *}
    fi
    read -ra words <<<"$line"
    case ${words[0]} in
    layer)
        ((${#words[@]} >= 3)) || fail "layer needs a name and a kind"
        name=${words[1]}
        [[ $name =~ ^[a-z0-9_]+$ ]] || fail "layer name '$name' must be lower-case letters, digits or _"
        [[ ! -e $work/$name.wav ]] || fail "layer '$name' is made twice"
        case ${words[2]} in
        synth)
            ((${#effects[@]} == 0)) || fail "a synth layer takes its effects in line, without ' : '"
            run_sox -n "${float[@]}" "$work/$name.wav" "${words[@]:2}"
            ;;
        gm)
            ((${#words[@]} >= 6)) || fail "gm needs BANK:PROG, a tempo and notes"
            render_gm "$name" "${words[@]:3}"
            ;;
        voice)
            ((${#words[@]} >= 7)) || fail "voice needs a voice, pitch, speed and text"
            render_voice "$name" "${words[@]:3}"
            ;;
        *) fail "unknown layer kind '${words[2]}'" ;;
        esac
        layers+=("$work/$name.wav")
        ;;
    mix) mix_effects=("${words[@]:1}") ;;
    level)
        [[ ${words[1]:-} =~ ^-[0-9]+(\.[0-9]+)?$ ]] || fail "level must be a negative number of dB"
        level=${words[1]}
        ;;
    *) fail "unknown line '${words[0]}'" ;;
    esac
done <"$recipe"
lineno=""

((${#layers[@]} > 0)) || fail "has no layer"
[[ -n $level ]] || fail "has no level line"

inputs=()
# Quiet inputs leave headroom in the sum; the level line sets the final loudness.
for layer in "${layers[@]}"; do inputs+=(-v 0.3 "$layer"); done
if ((${#layers[@]} > 1)); then
    run_sox -m "${inputs[@]}" "${float[@]}" "$work/mix.wav" "${mix_effects[@]}"
else
    run_sox "${layers[0]}" "${float[@]}" "$work/mix.wav" "${mix_effects[@]}"
fi
peak=$(sox "$work/mix.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { max = $3 } /Minimum amplitude/ { min = -$3 }
    END { print (max > min ? max : min) }')
awk -v p="$peak" 'BEGIN { exit !(p > 0.0001) }' || fail "renders silent"

# Level first, so that the trims below measure against the final loudness: the start is cut where the
# sound comes within 18 dB of its peak (a lead-in quieter than that would only delay it), the end where
# it has decayed below -60 dB.
start=$(awk -v l="$level" 'BEGIN { print l - 18 }')
run_sox "$work/mix.wav" "$work/trimmed.wav" gain -n "$level" \
    silence 1 0.0005 "${start}d" reverse silence 1 0.002 -60d reverse
run_sox "$work/trimmed.wav" -b 16 "$work/out.wav" fade q 0.002 "$(soxi -D "$work/trimmed.wav")" 0.012
oggenc -Q -q5 -s 1 -o "$out.part" "$work/out.wav" || fail "oggenc failed"
mv "$out.part" "$out"
