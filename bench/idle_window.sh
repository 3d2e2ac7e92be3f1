#!/usr/bin/env bash
# The share of a core the whole game process takes while its window stands still: on the
# title, then in the first room (entered by a click on the title's new-game button), for each
# renderer. Runs the built game under its own Xvfb display; needs xvfb-run and xdotool.
#
# Goal: <= 2 % of a core on the title and in the room.
#   bench/idle_window.sh [SECONDS] [GAME]    (defaults: 10, build/corvina)
set -euo pipefail
if [ -z "${CORVINA_IDLE_INSIDE:-}" ]; then
  export CORVINA_IDLE_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x700x24" "$0" "$@"
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-10}
game=${2:-$root/build/corvina}
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() {  # pid: percent of a core over the next $seconds
  local before after
  before=$(cpu_ticks "$1")
  sleep "$seconds"
  after=$(cpu_ticks "$1")
  awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

for renderer in software opengl; do
  data=$(mktemp -d)
  SDL_RENDER_DRIVER=$renderer "$game" --data-dir "$data" --seed 1 >/dev/null 2>&1 &
  pid=$!
  sleep 3
  title=$(share $pid)
  window=$(xdotool search --pid $pid | head -1)
  # The new-game button, in window pixels of the 800 x 480 window.
  xdotool mousemove --window "$window" 300 220
  sleep 0.3
  xdotool click --window "$window" 1
  sleep 4
  room=$(share $pid)
  kill $pid
  wait $pid 2>/dev/null || true
  rm -rf "$data"
  echo "$renderer: title $title % of a core, room $room % (goal <= 2 %)"
done
