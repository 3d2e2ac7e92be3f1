#!/usr/bin/env bash
# Makes the game's placeholder sounds in this folder with SoX. The files are committed, so the
# build needs none of this; run it again after changing a sound here. The effects come out the
# same byte for byte; the Ogg file differs only in its stream serial number, which is random.
#
# Needs sox with its Ogg Vorbis format (Debian: apt-get install sox libsox-fmt-all). Noise is
# drawn from SoX's fixed random sequence (-R), so the same script gives the same sounds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v sox >/dev/null || {
  echo "make_sounds.sh: sox is missing (apt-get install sox libsox-fmt-all)" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Short effects: mono, 22.05 kHz, 16 bits.
fx() {
  local file=$1
  shift
  sox -R -n -r 22050 -c 1 -b 16 "$here/$file" "$@"
}

# One soft plucked note of the music: NOTE for SECONDS.
note() {
  sox -R -n -r 22050 -c 1 "$work/$1.wav" synth "$3" pluck "$2" vol 0.5 fade 0 "$3" 0.4
}

# Background music: a slow, looping minor arpeggio over a low drone, 8 seconds, Ogg Vorbis.
i=0
for n in A2 C3 E3 A3 E3 C3 F2 A2 C3 F3 C3 A2 G2 B2 D3 G3 E3 B2 E2 G#2 B2 E3 B2 G#2; do
  note "$(printf 'n%02d' $i)" "$n" 0.5
  i=$((i + 1))
done
sox -R "$work"/n*.wav "$work/melody.wav"
sox -R -n -r 22050 -c 1 "$work/drone.wav" synth 12 sine A1 sine E2 vol 0.12
sox -R -m "$work/melody.wav" "$work/drone.wav" "$work/music.wav" trim 0 12
sox -R "$work/music.wav" -r 22050 -c 2 -C 2 "$here/bg_music.ogg" reverb 40 fade 0.05 12 0.05

# The end of the game: a rising major arpeggio that rings out.
i=0
for n in C4 E4 G4 C5; do
  sox -R -n -r 22050 -c 1 "$work/$(printf 'g%02d' $i).wav" synth 0.16 pluck "$n" vol 0.7
  i=$((i + 1))
done
sox -R -n -r 22050 -c 1 "$work/g99.wav" synth 1.2 pluck C5 pluck E5 vol 0.5 fade 0 1.2 1.0
sox -R "$work"/g*.wav -r 22050 -c 1 -b 16 "$here/gameover.wav" reverb 30

# Changing rooms: a breath of filtered noise that swells and fades.
fx room_change.wav synth 0.45 brownnoise vol 0.6 lowpass 900 fade q 0.15 0.45 0.3

# Taking an object: a bright upward chirp.
fx object_take.wav synth 0.22 sine 660-1320 vol 0.45 fade 0 0.22 0.1

# One item placed on a board that wants several: a wooden knock.
fx object_hit.wav synth 0.18 sine 180-90 vol 0.8 fade 0 0.18 0.15 overdrive 8

# A door or container opens: a low creak that rises.
fx door_open.wav synth 0.7 sawtooth 70-130 vol 0.35 tremolo 18 60 lowpass 1200 fade 0.02 0.7 0.25

# Buttons: a crisp click ("Clk_snd") and the softer tick of a picked puzzle piece ("clk_snd").
fx click.wav synth 0.05 square 1800 vol 0.3 fade 0 0.05 0.04
fx pick.wav synth 0.07 sine 1100 vol 0.4 fade 0 0.07 0.06

# A puzzle piece moves: a short slide.
fx piece_move.wav synth 0.16 pinknoise vol 0.5 bandpass 1500 600 fade 0.02 0.16 0.1

# A pick the puzzle does not allow: a low double buzz.
fx wrong.wav synth 0.12 square 110 vol 0.3 : synth 0.06 sine 0 : synth 0.14 square 98 vol 0.3 fade 0 0.14 0.05

# A right answer that waits for its clue: two soft falling notes, a question rather than a no.
fx clue_missing.wav synth 0.14 sine 660 vol 0.35 fade 0 0.14 0.06 : synth 0.2 sine 494 vol 0.35 fade 0 0.2 0.12

# A puzzle solved: a quick rising chime of three notes.
fx puzzle_solved.wav synth 0.09 pluck E5 vol 0.6 : synth 0.09 pluck G5 vol 0.6 : synth 0.4 pluck C6 vol 0.6 fade 0 0.4 0.3
