#!/usr/bin/env bash
# Makes the game's sounds with sox and espeak-ng. The WAV files are committed, so this
# only runs again when a sound is changed: `assets/sounds/make_sounds.sh`.
# Every clip is mono, 16-bit; effects at 22050 Hz, the music loop at 16000 Hz to stay small.
set -euo pipefail
cd "$(dirname "$0")"
for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (scripts/bootstrap.sh deps)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RATE=22050
# -R: repeatable noise, so running this twice gives the same files.
fx() { sox -R -n -r "$RATE" -c 1 -b 16 "$@"; }

# A note: name, length, wave, output. Soft attack and release so notes never click.
note() { sox -R -n -r "$RATE" -c 1 -b 16 "$4" synth "$2" "$3" "$1" fade 0.005 "$2" "$(awk "BEGIN { print $2 * 0.6 }")"; }
# Lays notes one after another with `gap` seconds between their starts, mixed into `out`.
arpeggio() {
  local out=$1 gap=$2 length=$3 wave=$4; shift 4
  local inputs=() i=0
  for n in "$@"; do
    note "$n" "$length" "$wave" "$tmp/n$i.wav"
    sox "$tmp/n$i.wav" "$tmp/p$i.wav" pad "$(awk "BEGIN { print $i * $gap }")"
    inputs+=("$tmp/p$i.wav"); i=$((i + 1))
  done
  if [ ${#inputs[@]} -eq 1 ]; then cp "${inputs[0]}" "$out"; else sox -m "${inputs[@]}" "$out"; fi
}

# Buttons: a soft wooden pop.
fx click.wav synth 0.07 sine 900-500 fade 0 0.07 0.06 gain -3
# A dress-up item picked up: a quick rising pop.
fx pick.wav synth 0.12 sine 500-1200 fade 0 0.12 0.08 gain -4
# A stage is done: a bright three-note chime.
arpeggio "$tmp/chime.wav" 0.09 0.6 sine E5 G#5 B5 E6
sox "$tmp/chime.wav" complete.wav reverb 30 gain -n -3
# Level up: a little fanfare.
arpeggio "$tmp/fan.wav" 0.12 0.35 triangle C5 E5 G5
note C6 0.8 triangle "$tmp/top.wav"
sox "$tmp/top.wav" "$tmp/top_p.wav" pad 0.36
sox -m "$tmp/fan.wav" "$tmp/top_p.wav" "$tmp/fanfare.wav"
sox "$tmp/fanfare.wav" levelup.wav reverb 25 gain -n -3
# Soap and sponge rubbing: a soft swish.
fx rub.wav synth 0.5 brownnoise band 900 600 tremolo 7 70 fade 0.05 0.5 0.15 gain -n -8
# Running water from the shower.
fx water.wav synth 1.2 pinknoise gain -6 highpass 600 lowpass 5000 tremolo 14 30 fade 0.1 1.2 0.25 gain -n -9
# The hair dryer: a warm hum under blowing air.
fx "$tmp/air.wav" synth 1.5 brownnoise lowpass 1800
fx "$tmp/hum.wav" synth 1.5 sine 190 gain -14
sox -m "$tmp/air.wav" "$tmp/hum.wav" dryer.wav fade 0.15 1.5 0.3 gain -n -9
# Drops: three little plinks.
fx "$tmp/drop.wav" synth 0.09 sine 1500-700 fade 0 0.09 0.07
sox "$tmp/drop.wav" "$tmp/drop2.wav" pad 0.14
sox "$tmp/drop.wav" "$tmp/drop3.wav" pad 0.3 speed 1.12
sox -m "$tmp/drop.wav" "$tmp/drop2.wav" "$tmp/drop3.wav" drops.wav gain -n -4
# Scissors: two quick snips.
fx "$tmp/snip.wav" synth 0.035 whitenoise gain -6 highpass 2500 fade 0 0.035 0.03
sox "$tmp/snip.wav" "$tmp/snip2.wav" pad 0.11
sox -m "$tmp/snip.wav" "$tmp/snip2.wav" snip.wav gain -n -4
# The comb through hair: a soft ripple of ticks.
fx comb.wav synth 0.45 whitenoise band 3000 1500 tremolo 32 90 fade 0.03 0.45 0.12 gain -n -10
# A spray bottle: one puff.
fx spray.wav synth 0.35 whitenoise gain -6 highpass 3500 fade 0.01 0.35 0.25 gain -n -10
# Bubbles: rising bloops.
fx "$tmp/b1.wav" synth 0.08 sine 300-900 fade 0 0.08 0.04
sox "$tmp/b1.wav" "$tmp/b2.wav" pad 0.12 speed 1.3
sox "$tmp/b1.wav" "$tmp/b3.wav" pad 0.22 speed 0.85
sox "$tmp/b1.wav" "$tmp/b4.wav" pad 0.33 speed 1.15
sox -m "$tmp/b1.wav" "$tmp/b2.wav" "$tmp/b3.wav" "$tmp/b4.wav" bubbles.wav gain -n -4

# The music: a cheerful eight-bar loop, melody over a bouncing bass, 120 beats a minute.
RATE=16000
beat=0.25
melody=(C5 E5 G5 E5 A5 G5 E5 G5 F5 A5 C6 A5 G5 E5 D5 E5 C5 E5 G5 E5 A5 G5 E5 C5 D5 F5 E5 D5 C5 E5 C5 C5)
bass=(C3 C3 G3 G3 A2 A2 E3 E3 F3 F3 C3 C3 G2 G2 G3 G3)
arpeggio "$tmp/melody.wav" "$beat" 0.24 pluck "${melody[@]}"
arpeggio "$tmp/bass.wav" 0.5 0.45 triangle "${bass[@]}"
# Padded past eight seconds first, then cut there, so the loop is exactly eight seconds.
sox "$tmp/melody.wav" "$tmp/melody_long.wav" pad 0 1
sox "$tmp/bass.wav" "$tmp/bass_long.wav" vol 0.5 pad 0 1
sox "$tmp/melody_long.wav" "$tmp/melody8.wav" trim 0 8
sox "$tmp/bass_long.wav" "$tmp/bass8.wav" trim 0 8
sox -m "$tmp/melody8.wav" "$tmp/bass8.wav" music.wav gain -n -6 fade 0 8 0.02
RATE=22050

# Voices: friendly praise, spoken high and bright.
phrases=("Wow!" "Yay!" "So pretty!" "Great job!" "I love it!")
for i in "${!phrases[@]}"; do
  espeak-ng -v en-us+f4 -p 75 -s 150 -w "$tmp/voice.wav" "${phrases[$i]}"
  sox "$tmp/voice.wav" -r "$RATE" -c 1 -b 16 "voice$((i + 1)).wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse gain -n -2
done
ls -l ./*.wav | awk '{ total += $5 } END { print "make_sounds: " NR " clips, " total " bytes" }'
