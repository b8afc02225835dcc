#!/usr/bin/env bash
# Makes the game's sounds: effects synthesised with sox, the praise lines spoken by
# festival's HTS voice (cmu_us_slt_arctic_hts), the two music loops written as scores
# (score.py) and played by fluidsynth on the FluidR3 General MIDI SoundFont; then every
# clip is set to its loudness (loudness.py, libebur128). The WAV files are committed, so
# this only runs again when a sound is changed: `scripts/bootstrap.sh assets`.
# Every clip is mono, 16-bit: effects and music at 22050 Hz, the voices at 32000 Hz.
# Noise and dither are seeded, so running it twice gives the same files.
set -euo pipefail
cd "$(dirname "$0")"
# Every sox run with the same seed for its noise and dither.
export SOX_OPTS=-R
SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
for tool in sox python3 text2wave fluidsynth; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (scripts/bootstrap.sh assets)" >&2; exit 1; }
done
[ -f "$SOUNDFONT" ] || { echo "make_sounds: $SOUNDFONT is missing (scripts/bootstrap.sh assets)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
raw=$tmp/raw
mkdir -p "$raw"

# The loudness of each kind of clip, in LUFS: effects at one level, the music well under
# them, the voices a little over, so a praise line is heard over whatever plays.
EFFECTS=-16
MUSIC=-23
VOICES=-14

RATE=22050
fx() { sox -n -r "$RATE" -c 1 -b 16 "$@"; }

# A note: name, length, wave, output. Soft attack and release so notes never click.
note() { sox -n -r "$RATE" -c 1 -b 16 "$4" synth "$2" "$3" "$1" fade 0.005 "$2" "$(awk "BEGIN { print $2 * 0.6 }")"; }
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
fx "$raw/click.wav" synth 0.1 sine 900-500 fade 0 0.1 0.07 gain -3
# A dress-up item picked up: a quick rising pop.
fx "$raw/pick.wav" synth 0.12 sine 500-1200 fade 0 0.12 0.08 gain -4
# A stage is done: a bright three-note chime.
arpeggio "$tmp/chime.wav" 0.09 0.6 sine E5 G#5 B5 E6
sox "$tmp/chime.wav" "$raw/complete.wav" reverb 30 gain -n -3
# Level up: a little fanfare.
arpeggio "$tmp/fan.wav" 0.12 0.35 triangle C5 E5 G5
note C6 0.8 triangle "$tmp/top.wav"
sox "$tmp/top.wav" "$tmp/top_p.wav" pad 0.36
sox -m "$tmp/fan.wav" "$tmp/top_p.wav" "$tmp/fanfare.wav"
sox "$tmp/fanfare.wav" "$raw/levelup.wav" reverb 25 gain -n -3
# Soap and sponge rubbing: a soft swish.
fx "$raw/rub.wav" synth 0.5 brownnoise highpass 250 band 900 600 tremolo 7 70 fade 0.008 0.5 0.15 gain -n -8
# Running water from the shower.
fx "$raw/water.wav" synth 1.2 pinknoise gain -6 highpass 600 lowpass 5000 tremolo 14 30 fade 0.008 1.2 0.25 gain -n -9
# The hair dryer: a warm hum under blowing air.
fx "$tmp/air.wav" synth 1.5 brownnoise highpass 150 lowpass 1800
fx "$tmp/hum.wav" synth 1.5 sine 190 gain -14
sox -m "$tmp/air.wav" "$tmp/hum.wav" "$raw/dryer.wav" fade 0.01 1.5 0.3 gain -n -9
# Drops: three little plinks.
fx "$tmp/drop.wav" synth 0.09 sine 1500-700 fade 0 0.09 0.07
sox "$tmp/drop.wav" "$tmp/drop2.wav" pad 0.14
sox "$tmp/drop.wav" "$tmp/drop3.wav" pad 0.3 speed 1.12
sox -m "$tmp/drop.wav" "$tmp/drop2.wav" "$tmp/drop3.wav" "$raw/drops.wav" gain -n -4
# Scissors: two quick snips.
fx "$tmp/snip.wav" synth 0.06 whitenoise gain -6 highpass 2500 fade 0 0.06 0.045
sox "$tmp/snip.wav" "$tmp/snip2.wav" pad 0.13
sox -m "$tmp/snip.wav" "$tmp/snip2.wav" "$raw/snip.wav" gain -n -4
# The comb through hair: a soft ripple of ticks.
fx "$raw/comb.wav" synth 0.45 whitenoise band 3000 1500 tremolo 32 90 fade 0.006 0.45 0.12 gain -n -10
# A spray bottle: one puff.
fx "$raw/spray.wav" synth 0.35 whitenoise gain -6 highpass 3500 fade 0.01 0.35 0.25 gain -n -10
# Bubbles: rising bloops.
fx "$tmp/b1.wav" synth 0.08 sine 300-900 fade 0 0.08 0.04
sox "$tmp/b1.wav" "$tmp/b2.wav" pad 0.12 speed 1.3
sox "$tmp/b1.wav" "$tmp/b3.wav" pad 0.22 speed 0.85
sox "$tmp/b1.wav" "$tmp/b4.wav" pad 0.33 speed 1.15
sox -m "$tmp/b1.wav" "$tmp/b2.wav" "$tmp/b3.wav" "$tmp/b4.wav" "$raw/bubbles.wav" gain -n -4

# The music: each score played once on the SoundFont and mixed to mono at 22050 Hz;
# what rings past its sixteen bars is laid over the loop's start (wrap_loop.py), so the
# end flows into the start. 80 beats a minute for the menus (48 s), 100 in the levels (38.4 s).
python3 score.py "$tmp"
loop_samples=(music_menu 1058400 music_level 846720)
for ((i = 0; i < ${#loop_samples[@]}; i += 2)); do
  piece=${loop_samples[$i]}
  fluidsynth -ni -q -C0 -g 0.6 -r 44100 -O float -T wav -F "$tmp/$piece.render.wav" "$SOUNDFONT" "$tmp/$piece.mid"
  # -V1: fluidsynth's float WAV header is a short one, which sox warns of.
  sox -V1 "$tmp/$piece.render.wav" -r 22050 -c 1 -b 16 "$tmp/$piece.mono.wav" remix - rate -v
  python3 wrap_loop.py "$tmp/$piece.mono.wav" "$raw/$piece.wav" "${loop_samples[$((i + 1))]}"
done

# Voices: friendly praise in a natural voice (0.4 to 0.8 s), trimmed to the sound, lifted
# two semitones and a little brighter (presence and treble), at the voice's own 32000 Hz.
phrases=("Wow!" "Yay!" "So pretty!" "Great job!" "I love it!")
for i in "${!phrases[@]}"; do
  echo "${phrases[$i]}" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o "$tmp/voice.wav"
  sox "$tmp/voice.wav" -r 32000 -c 1 -b 16 "$raw/voice$((i + 1)).wav" \
    silence 1 0.002 0.2% reverse silence 1 0.02 0.2% reverse \
    pitch 200 equalizer 3000 1.2q 4 treble 5 5000 reverse fade 0.03 reverse fade 0.003
done

for clip in "$raw"/*.wav; do
  name=${clip##*/}
  case $name in
    music_*) target=$MUSIC ;;
    voice*) target=$VOICES ;;
    *) target=$EFFECTS ;;
  esac
  python3 loudness.py set "$target" "$clip" "$name"
done
python3 loudness.py measure ./*.wav
ls -l ./*.wav | awk '{ total += $5 } END { print "make_sounds: " NR " clips, " total " bytes" }'
