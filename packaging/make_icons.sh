#!/usr/bin/env bash
# Draws the game's application icon in the hicolor sizes into icons/. The PNG files are
# committed, so neither the build nor the package needs this; run it again after changing the
# drawing. Needs ImageMagick 6 (Debian: apt-get install imagemagick), called as /usr/bin/convert.
#
# The icon: a keyhole in a brass plate on a dark wooden door, with a raven's head above it;
# flat colours and dark outlines, like the game's own art.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=${CONVERT:-/usr/bin/convert}
if ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "make_icons.sh: $convert is not ImageMagick (apt-get install imagemagick)" >&2
  exit 1
fi
mkdir -p "$here/icons"
master="$here/icons/corvina-256.png"
"$convert" -size 256x256 xc:none \
  -fill '#4a3220' -stroke '#1b1410' -strokewidth 8 -draw 'roundrectangle 8,8 248,248 36,36' \
  -fill '#6b4a30' -stroke none -draw 'roundrectangle 30,30 226,226 20,20' \
  -fill '#d8b25a' -stroke '#1b1410' -strokewidth 6 -draw 'roundrectangle 78,96 178,230 18,18' \
  -fill '#1b1410' -stroke none -draw 'circle 128,146 128,124' \
  -draw 'polygon 112,150 144,150 154,206 102,206' \
  -fill '#14161c' -stroke '#1b1410' -strokewidth 4 -draw 'ellipse 128,62 44,34 0,360' \
  -fill '#f0d48a' -stroke none -draw 'circle 142,54 142,47' \
  -fill '#1b1410' -draw 'circle 143,54 143,51' \
  -fill '#9aa0aa' -stroke '#1b1410' -strokewidth 3 -draw 'polygon 168,58 212,70 168,78' \
  -define png:exclude-chunks=date,time "$master"
for size in 16 32 48 64 128; do
  "$convert" "$master" -resize "${size}x${size}" -define png:exclude-chunks=date,time \
    "$here/icons/corvina-$size.png"
done
# The window shows the same icon, read from the game's data folder.
cp "$here/icons/corvina-64.png" "$here/../assets/icon.png"
