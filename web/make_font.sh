#!/bin/sh
# Makes the page's font: DejaVu Sans (fonts-dejavu-core), as the desktop draws its texts,
# cut down to Latin-1 and packed as WOFF2. The result is committed, so the build needs neither
# fonttools nor brotli (apt-get install fonttools python3-brotli to remake it).
set -eu
here=$(dirname "$0")
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  --unicodes='U+0020-007E,U+00A0-00FF,U+2019,U+2026' --flavor=woff2 --layout-features='kern' \
  --no-hinting --desubroutinize --output-file="$here/corvina_sans.woff2"
