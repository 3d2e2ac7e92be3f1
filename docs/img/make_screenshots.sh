#!/usr/bin/env bash
# Takes the README's screenshots with the built game, off screen, with a fresh save:
# docs/img/title.png, room.png, closeup.png, study.png, puzzle.png, workshop.png, tower.png,
# tokens.png, pause.png and highlight.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$here"
"$root/build/corvina" --headless --script screenshots.script --data-dir "$data" >/dev/null
