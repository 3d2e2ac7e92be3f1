#!/usr/bin/env bash
# Draws the game's placeholder pictures into this folder. The PNG files are committed, so the
# build needs none of this; run it again after changing a picture here.
#
# Needs ImageMagick 6 (Debian: apt-get install imagemagick). It is called as /usr/bin/convert,
# since on some machines another program answers to "convert" on the PATH.
#
# One look for everything: flat colours, dark outlines, warm light. Sizes are the sizes the
# scene gives the sprites, in design pixels, so nothing is scaled when drawn at 800 x 480.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=${CONVERT:-/usr/bin/convert}
if ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "make_art.sh: $convert is not ImageMagick (apt-get install imagemagick)" >&2
  exit 1
fi

outline='#1b1410'
gold='#d8b25a'
cream='#f2e6c8'
brass_light='#f0d48a'
iron='#9aa0aa'
iron_dark='#5e636c'
copper='#b8743e'
wood='#6b4a30'
wood_dark='#4a3220'

# Writes the image on the command line to FILE, without time stamps, so that the same script
# gives the same bytes.
save() {
  local file=$1
  shift
  "$convert" "$@" -strip -define png:exclude-chunks=date,time,tIME "PNG32:$here/$file"
}

# Draws an item: the draw commands paint it in flat colours on a clear WxH canvas, and a dark
# outline of 1.5 pixels is laid round its silhouette, so the shapes need no strokes of their own.
item() {
  local file=$1 w=$2 h=$3
  shift 3
  save "$file" -size "${w}x${h}" xc:none "$@" \
    \( +clone -alpha extract -morphology Dilate Disk:1.5 \
       -background "$outline" -alpha shape \) \
    +swap -compose over -composite
}

# The same picture centred on a clear square as wide as its longer side: the bar's slot and the
# flying carrier are square, and this keeps the item's shape there.
square() {
  local file=$1 from=$2
  local side
  side=$("$convert" "$here/$from" -format '%[fx:max(w,h)]' info:)
  save "$file" "$here/$from" -background none -gravity center -extent "${side}x${side}"
}

# The points of a gear's outline round CX,CY: TEETH teeth reaching to radius OUTER, the gaps
# down to INNER.
gear_points() {
  LC_ALL=C awk -v cx="$1" -v cy="$2" -v n="$3" -v ro="$4" -v ri="$5" 'BEGIN {
    pi = atan2(0, -1)
    for (i = 0; i < n; i++) {
      a = 2 * pi * i / n; s = pi / n
      printf "%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
        cx + ri * cos(a - s * 0.9), cy + ri * sin(a - s * 0.9),
        cx + ro * cos(a - s * 0.45), cy + ro * sin(a - s * 0.45),
        cx + ro * cos(a + s * 0.45), cy + ro * sin(a + s * 0.45),
        cx + ri * cos(a + s * 0.9), cy + ri * sin(a + s * 0.9)
    }
  }'
}

# A button face: a rounded plate in COLOUR with a lighter top edge and a dark outline.
button() {
  local file=$1 w=$2 h=$3 top=$4 bottom=$5
  save "$file" -size "${w}x${h}" xc:none \
    \( -size "${w}x${h}" "gradient:$top-$bottom" \) \
    \( -size "${w}x${h}" xc:none -fill white -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 12,12" \) \
    -compose over -delete 0 -alpha off -compose copy_opacity -composite \
    -fill none -stroke "$outline" -strokewidth 3 \
    -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 12,12" \
    -stroke 'rgba(255,255,255,0.35)' -strokewidth 2 \
    -draw "line 14,5 $((w - 15)),5"
}

# A room: a wall gradient over a floor, a skirting board, and the features given as draw
# commands.
room() {
  local file=$1 wall_top=$2 wall_bottom=$3 floor_top=$4 floor_bottom=$5
  shift 5
  save "$file" -size 800x480 xc:none \
    \( -size 800x340 "gradient:$wall_top-$wall_bottom" \) -geometry +0+0 -composite \
    \( -size 800x140 "gradient:$floor_top-$floor_bottom" \) -geometry +0+340 -composite \
    -fill 'rgba(0,0,0,0.35)' -draw 'rectangle 0,332 800,346' \
    -stroke 'rgba(0,0,0,0.18)' -strokewidth 2 \
    -draw 'line 0,380 800,380' -draw 'line 0,430 800,430' \
    -draw 'line 100,346 -60,480' -draw 'line 250,346 180,480' -draw 'line 400,346 400,480' \
    -draw 'line 550,346 620,480' -draw 'line 700,346 860,480' \
    "$@" \
    \( -size 800x480 radial-gradient:'rgba(0,0,0,0)-rgba(0,0,0,0.55)' \) -composite
}

# --- Title and instructions -------------------------------------------------------------------
save title_bg.png -size 800x480 gradient:'#2a2240-#120e18' \
  -fill 'rgba(255,255,255,0.03)' -draw 'polygon 0,480 260,0 420,0 160,480' \
  -draw 'polygon 520,480 780,0 800,0 800,120 600,480' \
  -fill 'rgba(216,178,90,0.16)' -stroke none \
  -draw 'circle 110,330 110,270' -draw 'polygon 80,350 140,350 160,450 60,450' \
  -draw 'circle 690,330 690,270' -draw 'polygon 660,350 720,350 740,450 640,450' \
  -fill '#120e18' -draw 'circle 110,330 110,300' -draw 'circle 690,330 690,300' \
  -fill none -stroke "$gold" -strokewidth 3 -draw 'rectangle 14,14 785,465' \
  -stroke 'rgba(216,178,90,0.45)' -strokewidth 1 -draw 'rectangle 22,22 777,457' \
  -stroke "$gold" -strokewidth 2 -draw 'line 250,160 550,160' \
  -fill "$gold" -stroke none -draw 'polygon 400,152 408,160 400,168 392,160'

save inst_panel.png -size 640x220 xc:none \
  -fill '#120e18' -stroke "$gold" -strokewidth 3 \
  -draw 'roundrectangle 2,2 637,217 18,18' \
  -fill none -stroke 'rgba(216,178,90,0.4)' -strokewidth 1 \
  -draw 'roundrectangle 10,10 629,209 12,12'

button button_new.png 220 50 '#c98a4b' '#7a4a22'
button button_resume.png 220 50 '#8fae5c' '#4c6a2c'
button button_inst.png 220 50 '#7c7fa6' '#45476a'
button button_back.png 180 50 '#7c7fa6' '#45476a'

# --- Rooms ------------------------------------------------------------------------------------
# The rooms' furniture that the player uses (cabinets, doors, the desk) stands in the scene
# as nodes of its own; the backgrounds keep their decoration clear of where those stand.

# Hall: panelled wood with a dado rail and a framed picture between the cabinet and the door.
room room_hall.png '#7a5a3e' '#5a3f2a' '#4a3322' '#2c1e14' \
  -stroke 'rgba(0,0,0,0.25)' -strokewidth 2 -draw 'line 0,270 800,270' \
  -fill 'rgba(0,0,0,0.08)' -stroke 'rgba(0,0,0,0.2)' -strokewidth 2 \
  -draw 'rectangle 20,282 110,324' -draw 'rectangle 290,282 420,324' -draw 'rectangle 580,282 690,324' \
  -stroke "$outline" -strokewidth 3 -fill '#2a3a4a' -draw 'rectangle 300,96 420,180' \
  -fill none -stroke "$gold" -strokewidth 6 -draw 'rectangle 300,96 420,180' \
  -stroke 'rgba(242,230,200,0.5)' -strokewidth 2 -draw 'polyline 314,166 344,126 368,152 386,136 406,166' \
  -stroke "$outline" -strokewidth 3 -fill "$gold" -draw 'circle 620,120 620,128' \
  -stroke "$gold" -strokewidth 2 -draw 'line 620,128 620,170' \
  -fill 'rgba(255,230,160,0.35)' -stroke none -draw 'ellipse 620,180 22,14 0,360'

# Study: blue-grey, a book shelf high on the wall and a window. The desk, the drawer below the
# shelf and the hatch in the floor are nodes of their own.
room room_study.png '#4f6678' '#34475a' '#3a3028' '#211a14' \
  -stroke "$outline" -strokewidth 3 -fill '#5a4030' -draw 'rectangle 70,70 250,290' \
  -fill '#3a2a1e' -draw 'rectangle 84,84 236,136' -draw 'rectangle 84,150 236,202' \
  -draw 'rectangle 84,216 236,276' \
  -stroke none -fill '#a8442e' -draw 'rectangle 90,94 104,136' -draw 'rectangle 150,160 164,202' \
  -fill '#3d6e8a' -draw 'rectangle 106,100 118,136' -draw 'rectangle 196,226 210,276' \
  -fill '#c9a04a' -draw 'rectangle 120,90 132,136' -draw 'rectangle 100,230 114,276' \
  -fill '#6a8a4a' -draw 'rectangle 170,166 186,202' -draw 'rectangle 216,236 228,276' \
  -stroke "$outline" -strokewidth 3 -fill '#9ab8c8' -draw 'rectangle 330,80 450,190' \
  -stroke '#3a2a1e' -strokewidth 6 -draw 'line 390,80 390,190' -draw 'line 330,135 450,135' \
  -stroke "$outline" -strokewidth 3 -fill '#6b4a34' -draw 'rectangle 320,190 460,198'

# Cellar: stone blocks, a barrel and a small window high up.
room room_cellar.png '#4d5248' '#33372f' '#2e2c26' '#181714' \
  -stroke 'rgba(0,0,0,0.35)' -strokewidth 2 \
  -draw 'line 0,60 800,60' -draw 'line 0,120 800,120' -draw 'line 0,180 800,180' \
  -draw 'line 0,240 800,240' -draw 'line 0,300 800,300' \
  -draw 'line 90,0 90,60' -draw 'line 260,0 260,60' -draw 'line 430,0 430,60' -draw 'line 600,0 600,60' \
  -draw 'line 170,60 170,120' -draw 'line 340,60 340,120' -draw 'line 510,60 510,120' \
  -draw 'line 90,120 90,180' -draw 'line 260,120 260,180' -draw 'line 600,120 600,180' \
  -draw 'line 170,180 170,240' -draw 'line 510,180 510,240' -draw 'line 340,240 340,300' \
  -stroke "$outline" -strokewidth 3 -fill '#9ab8c8' -draw 'rectangle 330,70 470,120' \
  -stroke '#2a2a2a' -strokewidth 4 -draw 'line 365,70 365,120' -draw 'line 400,70 400,120' \
  -draw 'line 435,70 435,120' \
  -stroke "$outline" -strokewidth 3 -fill '#7a5230' -draw 'ellipse 160,290 60,70 0,360' \
  -fill none -stroke '#3a3a3a' -strokewidth 6 -draw 'line 102,255 218,255' -draw 'line 102,325 218,325'

# Attic: sloping beams, a round window, dust in the light.
room room_attic.png '#6a5470' '#45364c' '#4a3a30' '#2a201a' \
  -stroke "$outline" -strokewidth 3 -fill '#3a2a22' \
  -draw 'polygon 0,0 260,0 0,200' -draw 'polygon 800,0 540,0 800,200' \
  -fill '#5a4232' -draw 'polygon 0,200 260,0 290,0 0,236' -draw 'polygon 800,200 540,0 510,0 800,236' \
  -fill '#c8d8e8' -draw 'circle 400,130 400,70' \
  -stroke '#3a2a22' -strokewidth 6 -draw 'line 340,130 460,130' -draw 'line 400,70 400,190' \
  -stroke none -fill 'rgba(255,240,200,0.10)' -draw 'polygon 360,170 440,170 560,346 240,346'

# Workshop: planked walls, a long work bench along the back and tools hanging above it.
room room_workshop.png '#6e5a44' '#4a3c2c' '#3e3226' '#1e1812' \
  -stroke 'rgba(0,0,0,0.22)' -strokewidth 2 \
  -draw 'line 80,0 80,332' -draw 'line 200,0 200,332' -draw 'line 320,0 320,332' \
  -draw 'line 440,0 440,332' -draw 'line 560,0 560,332' -draw 'line 680,0 680,332' \
  -stroke "$outline" -strokewidth 3 -fill '#5a4030' -draw 'rectangle 20,262 640,280' \
  -fill '#3a2a1e' -draw 'rectangle 40,280 56,332' -draw 'rectangle 604,280 620,332'

# Tower: round stone walls, narrow arched slits and a beam of moonlight.
room room_tower.png '#3e4458' '#262a38' '#2a2a30' '#141418' \
  -stroke 'rgba(0,0,0,0.35)' -strokewidth 2 \
  -draw 'line 0,80 800,80' -draw 'line 0,160 800,160' -draw 'line 0,240 800,240' \
  -draw 'line 120,0 120,80' -draw 'line 360,0 360,80' -draw 'line 600,0 600,80' \
  -draw 'line 240,80 240,160' -draw 'line 480,80 480,160' -draw 'line 720,80 720,160' \
  -draw 'line 120,160 120,240' -draw 'line 360,160 360,240' -draw 'line 600,160 600,240' \
  -stroke none -fill 'rgba(200,210,255,0.07)' -draw 'polygon 60,0 140,0 300,346 120,346'

save hatch.png -size 140x70 xc:none \
  -fill '#2e2016' -stroke "$outline" -strokewidth 3 -draw 'roundrectangle 2,2 137,67 8,8' \
  -stroke 'rgba(0,0,0,0.45)' -strokewidth 2 -draw 'line 8,24 132,24' -draw 'line 8,46 132,46' \
  -fill none -stroke "$gold" -strokewidth 3 -draw 'circle 122,35 122,42'

# --- Room furniture ---------------------------------------------------------------------------
# Pictures for the things in the rooms that open: each at the size its node has in the scene,
# a closed look (the node's "panel") and an open one ("object").
save cabinet.png -size 140x160 xc:none \
  -fill '#6b4a30' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 137,157' \
  -fill '#5a3e28' -draw 'rectangle 12,12 67,147' -draw 'rectangle 72,12 127,147' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'circle 60,80 60,86' -draw 'circle 80,80 80,86'
save cabinet_open.png -size 140x160 xc:none \
  -fill '#6b4a30' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 137,157' \
  -fill '#24180f' -draw 'rectangle 12,12 127,147' \
  -fill '#5a3e28' -draw 'rectangle 12,70 127,76' \
  -stroke 'rgba(255,230,160,0.25)' -strokewidth 2 -draw 'line 14,14 125,14'

save door.png -size 90x180 xc:none \
  -fill '#4e3624' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 87,177' \
  -fill '#5c4030' -draw 'rectangle 12,12 77,82' -draw 'rectangle 12,94 77,167' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'circle 72,96 72,102'
save door_edge.png -size 10x180 xc:none \
  -fill '#4e3624' -stroke "$outline" -strokewidth 2 -draw 'rectangle 1,1 8,178'
save doorway.png -size 90x180 xc:none \
  -fill '#0e0a07' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 87,177' \
  -fill 'rgba(255,230,160,0.08)' -stroke none -draw 'polygon 4,177 86,177 60,120 30,120'

save desk.png -size 140x120 xc:none \
  -fill '#6b4a34' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 137,117' \
  -fill '#5a3e28' -draw 'rectangle 12,14 127,54' -draw 'rectangle 12,64 127,104' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'rectangle 60,30 80,38' -draw 'rectangle 60,80 80,88'
save desk_open.png -size 140x120 xc:none \
  -fill '#6b4a34' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 137,117' \
  -fill '#1e140c' -draw 'rectangle 12,14 127,54' \
  -fill '#5a3e28' -draw 'rectangle 12,64 127,104' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'rectangle 60,80 80,88'

save drawer.png -size 120x60 xc:none \
  -fill '#5c4030' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 117,57' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'rectangle 48,24 72,34'
save drawer_open.png -size 120x60 xc:none \
  -fill '#1e140c' -stroke "$outline" -strokewidth 3 -draw 'rectangle 2,2 117,57' \
  -fill '#5c4030' -draw 'rectangle 2,44 117,57'

# The sound switch (44 x 44): a speaker; the scene lays its own slash over it when off.
save sound.png -size 44x44 xc:none \
  -fill 'rgba(27,20,16,0.55)' -stroke "$cream" -strokewidth 2 -draw 'circle 22,22 22,2' \
  -fill "$cream" -stroke none -draw 'polygon 11,18 17,18 24,11 24,33 17,26 11,26' \
  -fill none -stroke "$cream" -strokewidth 2 -draw 'arc 20,14 34,30 -60,60'

# --- Items ------------------------------------------------------------------------------------
# One picture for each thing the player carries, at the size it has in its room; the room, the
# bar's slot, the flying carrier and the board it is used on all show that same picture (a
# longer one through its square copy, NAME_icon.png).

# The key (44 x 44): a brass key lying on the slant.
item key.png 44 44 \
  -fill "$gold" -draw 'circle 12,22 12,13' -draw 'rectangle 18,19 39,25' \
  -draw 'rectangle 29,25 33,32' -draw 'rectangle 35,25 39,30' \
  -fill "$outline" -draw 'circle 12,22 12,18' \
  -fill "$brass_light" -draw 'rectangle 19,20 38,21' \
  -virtual-pixel transparent -distort SRT '22,22 1 -35 22,22'

# The small key (40 x 20): a steel key, flat.
item small_key.png 40 20 \
  -fill '#b8c8d8' -draw 'circle 9,10 9,3' -draw 'rectangle 14,8 35,12' \
  -draw 'rectangle 27,12 30,17' -draw 'rectangle 32,12 35,15' \
  -fill "$outline" -draw 'circle 9,10 9,7' \
  -fill '#e4eef6' -draw 'rectangle 15,9 34,9'
square small_key_icon.png small_key.png

# A gear (40 x 40): eight copper teeth round a dark hub.
item gear.png 40 40 \
  -fill "$copper" -draw "polygon $(gear_points 20 20 8 18 13.5)" \
  -fill '#d8965a' -draw 'circle 20,20 20,10' \
  -fill "$copper" -draw 'circle 20,20 20,13' \
  -fill "$outline" -draw 'circle 20,20 20,16'

# The crank (44 x 30): a steel arm across the whole picture, the square socket standing up on
# its left and the wooden grip hanging from its right; the arm is wide and light, so that the
# dark label the scene writes over the middle reads.
item crank.png 44 30 \
  -fill "$iron_dark" -draw 'rectangle 2,2 11,10' \
  -fill '#a07650' -draw 'roundrectangle 33,18 41,28 3,3' \
  -fill '#c4c9d0' -draw 'roundrectangle 2,9 41,20 3,3' \
  -fill '#e2e6ea' -draw 'rectangle 5,10 38,11' \
  -fill "$outline" -draw 'rectangle 5,4 8,7'
square crank_icon.png crank.png

# The oil (36 x 48): a green can with a cap and a spout.
item oil.png 36 48 \
  -fill "$iron_dark" -draw 'polygon 24,16 33,4 35,6 28,18' \
  -fill '#4f8c42' -draw 'roundrectangle 4,14 28,46 4,4' \
  -fill "$iron" -draw 'rectangle 11,8 21,14' \
  -fill '#7cb868' -draw 'rectangle 7,17 10,42' \
  -fill "$cream" -draw 'rectangle 8,24 24,34' \
  -fill '#a8342a' -draw 'circle 16,29 16,26'
square oil_icon.png oil.png

# The raven (50 x 50): a black bird sitting, looking right, its beak where the scene's beak
# part lies.
item raven.png 50 50 \
  -fill '#1f1f2b' -draw 'polygon 4,40 14,30 20,44 10,46' \
  -draw 'ellipse 22,32 15,11 0,360' -draw 'circle 36,18 36,9' \
  -fill '#34344a' -draw 'ellipse 20,30 9,5 200,340' \
  -fill "$gold" -draw 'polygon 42,14 49,17 42,21' \
  -fill "$cream" -draw 'circle 38,15 38,13' \
  -fill "$outline" -draw 'circle 38,15 38,14' \
  -fill "$iron_dark" -draw 'rectangle 20,42 21,47' -draw 'rectangle 27,42 28,47'

# The note (60 x 34): a folded sheet with a dog-eared corner; its middle stays clear for the
# label the scene writes over it.
item note.png 60 34 \
  -fill "$cream" -draw 'polygon 2,2 50,2 58,10 58,32 2,32' \
  -fill '#d8c8a2' -draw 'polygon 50,2 50,10 58,10' \
  -stroke '#b8a47c' -strokewidth 1 -draw 'line 8,7 42,7' -draw 'line 8,27 50,27' \
  -stroke none
square note_icon.png note.png

# The tile (34 x 34): a glazed cream tile with a blue diamond, so that it looks like none of
# the papers.
item tile.png 34 34 \
  -fill '#e8dcc0' -draw 'roundrectangle 2,2 31,31 3,3' \
  -fill '#3d6e8a' -draw 'polygon 17,6 28,17 17,28 6,17' \
  -fill '#e8dcc0' -draw 'polygon 17,12 22,17 17,22 12,17' \
  -fill 'rgba(255,255,255,0.5)' -draw 'rectangle 5,4 14,5'

# The knob (28 x 28): a round brass handle on a short stem, seen from the side.
item knob.png 28 28 \
  -fill "$iron_dark" -draw 'rectangle 11,18 16,26' \
  -fill "$gold" -draw 'circle 14,12 14,3' \
  -fill "$brass_light" -draw 'circle 11,9 11,6' \
  -fill "$iron" -draw 'rectangle 7,24 20,26'

# The scrap (44 x 30): a torn corner of paper, one edge ragged, three lines of writing.
item scrap.png 44 30 \
  -fill '#efe3c4' -draw 'polygon 2,3 41,2 38,8 42,13 37,19 41,24 36,28 3,27' \
  -stroke '#6a5a40' -strokewidth 1 -draw 'line 7,9 30,9' -draw 'line 7,15 26,15' \
  -draw 'line 7,21 31,21' -stroke none
square scrap_icon.png scrap.png

# The chart (44 x 34, item 18): a sheet with five small jars drawn on it.
item chart.png 44 34 \
  -fill '#e6ecd8' -draw 'rectangle 2,2 41,31' \
  -fill '#4f8c42' -draw 'rectangle 5,14 10,26' -fill '#a8342a' -draw 'rectangle 13,14 18,26' \
  -fill '#3d6e8a' -draw 'rectangle 21,14 26,26' -fill "$gold" -draw 'rectangle 29,14 34,26' \
  -fill '#7a4a8a' -draw 'rectangle 36,14 40,26' \
  -stroke '#6a6a50' -strokewidth 1 -draw 'line 6,7 36,7' -stroke none
square chart_icon.png chart.png

# The star (36 x 36, item 31): a gold star with a light face.
item star.png 36 36 \
  -fill "$gold" -draw 'polygon 18,2 22,13 34,13 24,20 28,32 18,25 8,32 12,20 2,13 14,13' \
  -fill "$brass_light" -draw 'polygon 18,8 20,14 16,14'

# The token chart (44 x 34, item 36): a blue sheet with a pattern of dots joined by lines.
item token_chart.png 44 34 \
  -fill '#c8d8ec' -draw 'rectangle 2,2 41,31' \
  -stroke '#2a3a5a' -strokewidth 1 -draw 'line 8,9 22,9' -draw 'line 22,9 36,9' \
  -draw 'line 8,9 8,24' -draw 'line 22,9 22,24' -draw 'line 22,24 36,24' -stroke none \
  -fill '#2a3a5a' -draw 'circle 8,9 8,6' -draw 'circle 22,9 22,6' -draw 'circle 36,9 36,6' \
  -draw 'circle 8,24 8,21' -draw 'circle 22,24 22,21' -draw 'circle 36,24 36,21'
square token_chart_icon.png token_chart.png

# The brass dial (36 x 36, item 13): a round dial with notches and a pointer.
item brass_dial.png 36 36 \
  -fill "$copper" -draw 'circle 18,18 18,3' \
  -fill "$brass_light" -draw 'circle 18,18 18,6' \
  -fill "$outline" -draw 'polygon 16,18 18,7 20,18' -draw 'circle 18,18 18,15' \
  -draw 'rectangle 17,2 19,4' -draw 'rectangle 32,17 34,19' -draw 'rectangle 17,32 19,34' \
  -draw 'rectangle 2,17 4,19'

# The window key (48 x 22, item 20): a long iron key with a ring bow, unlike the small steel
# key. Mid grey with a light edge, so that it stands out on the bar's dark slots and the dial.
item window_key.png 48 22 \
  -fill '#9298a4' -draw 'circle 10,11 10,2' -draw 'rectangle 17,9 44,13' \
  -draw 'rectangle 36,13 39,20' -draw 'rectangle 41,13 44,18' \
  -fill none -stroke '#9298a4' -strokewidth 0 \
  -fill "$outline" -draw 'circle 10,11 10,6' \
  -fill '#d4d8e0' -draw 'rectangle 18,10 43,10'
square window_key_icon.png window_key.png

# The tick a solved puzzle shows on its panel (90 x 90): a green tick on a gold disc.
save solved_tick.png -size 90x90 xc:none \
  -fill 'rgba(216,178,90,0.9)' -stroke "$outline" -strokewidth 3 -draw 'circle 45,45 45,4' \
  -fill '#3c8a3a' -stroke "$outline" -strokewidth 3 \
  -draw 'polygon 22,46 32,36 42,48 66,22 76,32 42,66'

# The ladder up from the attic (60 x 120).
save ladder.png -size 60x120 xc:none \
  -fill '#7a5638' -stroke "$outline" -strokewidth 2 \
  -draw 'rectangle 6,2 13,117' -draw 'rectangle 46,2 53,117' \
  -draw 'rectangle 13,14 46,19' -draw 'rectangle 13,40 46,45' -draw 'rectangle 13,66 46,71' \
  -draw 'rectangle 13,92 46,97'

# --- Places that take an item -----------------------------------------------------------------
# Each board's parts are pictures of their own, at the sizes and places the scene gives them,
# so that the scene's parts (a keyhole, a peg, a flame) stay what they are.

# The chest in the hall (130 x 70): an iron-banded box; its drawer front (112 x 26) and the
# keyhole (8 x 14) in the middle lie over it. Open, the drawer (120 x 30) stands out of it.
chest_box=(-fill "$wood" -stroke "$outline" -strokewidth 3 -draw 'roundrectangle 2,2 127,67 6,6'
  -fill "$wood_dark" -draw 'rectangle 2,2 127,16'
  -fill "$iron_dark" -strokewidth 2 -draw 'rectangle 14,2 22,67' -draw 'rectangle 107,2 115,67')
save chest.png -size 130x70 xc:none "${chest_box[@]}" \
  -stroke 'rgba(255,230,160,0.25)' -strokewidth 2 -draw 'line 8,20 122,20'
save chest_front.png -size 112x26 xc:none \
  -fill '#7a5638' -stroke "$outline" -strokewidth 2 -draw 'rectangle 1,1 110,24' \
  -fill none -stroke "$gold" -strokewidth 1 -draw 'rectangle 5,5 106,20'
save keyhole.png -size 8x14 xc:none \
  -fill "$outline" -draw 'circle 4,4 4,1' -draw 'polygon 2,6 6,6 7,13 1,13'
save chest_open.png -size 130x70 xc:none "${chest_box[@]}" \
  -fill '#120c08' -stroke "$outline" -draw 'rectangle 9,28 120,58'
save chest_drawer.png -size 120x30 xc:none \
  -fill '#7a5638' -stroke "$outline" -strokewidth 2 -draw 'rectangle 1,1 118,28' \
  -fill '#1e140c' -draw 'rectangle 6,1 113,20' \
  -stroke 'rgba(255,230,160,0.3)' -strokewidth 1 -draw 'line 7,2 112,2'

# The padlock on the hall door: a steel shackle (18 x 16) behind a brass body (28 x 24).
save padlock_shackle.png -size 18x16 xc:none \
  -fill none -stroke "$outline" -strokewidth 6 -draw 'arc 3,2 15,22 180,360' \
  -draw 'line 3,10 3,16' -draw 'line 15,10 15,16' \
  -stroke "$iron" -strokewidth 3 -draw 'arc 3,2 15,22 180,360' \
  -draw 'line 3,10 3,16' -draw 'line 15,10 15,16'
save padlock.png -size 28x24 xc:none \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 26,22 4,4' \
  -stroke "$brass_light" -strokewidth 1 -draw 'line 5,4 22,4' \
  -fill "$outline" -stroke none -draw 'circle 14,10 14,7' -draw 'polygon 12,11 16,11 17,18 11,18'

# The clock in the study (190 x 80): a case with a dark window and three pegs (8 x 8) for the
# gears. Running, the window shows the gears turning the dial (60 x 60) and its hand (4 x 26).
clock_case=(-fill "$wood" -stroke "$outline" -strokewidth 3 -draw 'roundrectangle 2,2 187,77 10,10'
  -fill none -stroke "$gold" -strokewidth 2 -draw 'roundrectangle 8,8 181,71 6,6')
save clock.png -size 190x80 xc:none "${clock_case[@]}" \
  -fill '#1a130d' -stroke "$outline" -strokewidth 2 -draw 'rectangle 14,14 175,65' \
  -fill none -stroke 'rgba(216,178,90,0.35)' -strokewidth 1 \
  -draw 'circle 30,40 30,21' -draw 'circle 95,40 95,21' -draw 'circle 160,40 160,21'
save peg.png -size 8x8 xc:none \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'circle 4,4 4,1'
save clock_running.png -size 190x80 xc:none "${clock_case[@]}" \
  -fill '#2a2016' -stroke "$outline" -strokewidth 2 -draw 'rectangle 14,14 175,65' \
  -fill "$copper" -stroke "$outline" -strokewidth 1 \
  -draw "polygon $(gear_points 30 40 8 18 13.5)" -draw "polygon $(gear_points 95 40 8 18 13.5)" \
  -draw "polygon $(gear_points 160 40 8 18 13.5)" \
  -fill "$outline" -draw 'circle 30,40 30,36' -draw 'circle 95,40 95,36' -draw 'circle 160,40 160,36'
save clock_face.png -size 60x60 xc:none \
  -fill "$cream" -stroke "$outline" -strokewidth 3 -draw 'circle 30,30 30,2' \
  -fill none -stroke "$gold" -strokewidth 2 -draw 'circle 30,30 30,6' \
  -stroke "$outline" -strokewidth 2 \
  -draw 'line 30,9 30,14' -draw 'line 30,46 30,51' -draw 'line 9,30 14,30' -draw 'line 46,30 51,30' \
  -fill "$outline" -stroke none -draw 'circle 30,30 30,27'
save clock_hand.png -size 4x26 xc:none \
  -fill "$outline" -draw 'polygon 2,0 4,6 3,26 1,26 0,6'

# The winch in the cellar (100 x 100): a wooden frame round a rope drum (70 x 30), an iron axle
# (10 x 10) on the right post where the crank goes, and the rope (4 x 60) down to the bucket.
# Wound up, the drum is fuller (70 x 40) and the crank's grip (12 x 34) stands up.
save winch.png -size 100x100 xc:none \
  -fill "$wood" -stroke "$outline" -strokewidth 3 \
  -draw 'rectangle 4,10 16,97' -draw 'rectangle 84,10 96,97' -draw 'rectangle 2,84 97,97' \
  -fill "$wood_dark" -draw 'rectangle 10,4 90,14'
save winch_drum.png -size 70x30 xc:none \
  -fill '#8a6a44' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 68,28 4,4' \
  -stroke '#c8a872' -strokewidth 2 -draw 'line 24,3 24,26' -draw 'line 30,3 30,26' \
  -draw 'line 36,3 36,26' -draw 'line 42,3 42,26'
save winch_drum_full.png -size 70x40 xc:none \
  -fill '#8a6a44' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 68,38 4,4' \
  -fill '#c8a872' -draw 'rectangle 8,4 61,35' \
  -stroke '#8a6a44' -strokewidth 1 -draw 'line 14,4 14,35' -draw 'line 21,4 21,35' \
  -draw 'line 28,4 28,35' -draw 'line 35,4 35,35' -draw 'line 42,4 42,35' \
  -draw 'line 49,4 49,35' -draw 'line 56,4 56,35'
save winch_axle.png -size 10x10 xc:none \
  -fill "$iron_dark" -stroke "$outline" -strokewidth 2 -draw 'circle 5,5 5,1'
save winch_grip.png -size 12x34 xc:none \
  -fill "$iron" -stroke "$outline" -strokewidth 2 -draw 'rectangle 3,14 8,32' \
  -fill "$wood" -draw 'roundrectangle 1,1 10,16 3,3'
save rope.png -size 4x60 xc:none \
  -fill '#b89a68' -draw 'rectangle 0,0 3,59' \
  -stroke '#6a5434' -strokewidth 1 \
  -draw 'line 0,4 3,7' -draw 'line 0,14 3,17' -draw 'line 0,24 3,27' -draw 'line 0,34 3,37' \
  -draw 'line 0,44 3,47' -draw 'line 0,54 3,57'

# The lamp in the attic (50 x 80): a brass lantern round its glass (36 x 40), the oil going in at
# its foot. Lit, the glass holds a flame and a warm glow (90 x 110) spreads behind it.
save lamp.png -size 50x80 xc:none \
  -fill none -stroke "$outline" -strokewidth 5 -draw 'arc 17,0 33,12 180,360' \
  -stroke "$gold" -strokewidth 2 -draw 'arc 17,0 33,12 180,360' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 \
  -draw 'polygon 10,11 40,11 46,18 4,18' -draw 'rectangle 6,50 44,56' \
  -draw 'roundrectangle 4,56 46,77 4,4' \
  -fill "$brass_light" -stroke none -draw 'rectangle 8,59 11,74'
save lamp_glass.png -size 36x40 xc:none \
  -fill 'rgba(120,120,110,0.75)' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 34,38 6,6' \
  -stroke 'rgba(255,255,255,0.35)' -strokewidth 2 -draw 'line 8,6 8,32' \
  -fill "$outline" -stroke none -draw 'rectangle 16,30 19,38'
save lamp_flame.png -size 36x40 xc:none \
  -fill '#ffe7a0' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 34,38 6,6' \
  -fill '#ff9a2e' -stroke none -draw 'ellipse 18,24 7,12 0,360' \
  -fill '#fff6d0' -draw 'ellipse 18,27 3,6 0,360' \
  -fill "$outline" -draw 'rectangle 16,33 19,38'
save lamp_glow.png -size 90x110 xc:none \
  -fill 'rgba(255,217,102,0.4)' -draw 'ellipse 45,55 28,36 0,360' -blur 0x12

# What the dark hides in the attic (300 x 170): a veil, darkest in the middle, soft at the edges.
save shadow.png -size 300x170 xc:none \
  -fill 'rgba(5,5,10,0.86)' -draw 'roundrectangle 16,16 283,153 40,40' -blur 0x12

# The perch, once the lamp shows it: a post (10 x 70) under a bar (90 x 10).
save perch_post.png -size 10x70 xc:none \
  -fill "$wood" -stroke "$outline" -strokewidth 2 -draw 'rectangle 1,1 8,68'
save perch_bar.png -size 90x10 xc:none \
  -fill '#7a5638' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 88,8 3,3'

# The banner when the raven is home (300 x 100), under its text.
save banner.png -size 300x100 xc:none \
  -fill "$gold" -stroke "$outline" -strokewidth 3 -draw 'roundrectangle 2,2 297,97 14,14' \
  -fill none -stroke "$brass_light" -strokewidth 2 -draw 'roundrectangle 9,9 290,90 9,9' \
  -channel A -evaluate multiply 0.94 +channel

# --- Close-ups and inner views ----------------------------------------------------------------
# A close-up (560 x 400) is a nearer look at its room: the same wall over a strip of floor.
closeup() {
  local file=$1 wall_top=$2 wall_bottom=$3 floor=$4 floor_y=$5
  save "$file" -size 560x400 xc:none \
    \( -size "560x$floor_y" "gradient:$wall_top-$wall_bottom" \) -geometry +0+0 -composite \
    \( -size "560x$((400 - floor_y))" "xc:$floor" \) -geometry "+0+$floor_y" -composite \
    -fill 'rgba(0,0,0,0.35)' -draw "rectangle 0,$((floor_y - 6)) 560,$((floor_y + 4))" \
    -fill none -stroke "$outline" -strokewidth 4 -draw 'rectangle 2,2 557,397' \
    -stroke "$gold" -strokewidth 2 -draw 'rectangle 8,8 551,391'
}
closeup closeup_hall.png '#7a5a3e' '#5a3f2a' '#3a2818' 338
closeup closeup_study.png '#4f6678' '#34475a' '#2e251e' 382

# The desk's top board over its close-up (310 x 14).
save desk_top.png -size 310x14 xc:none \
  -fill '#7a5638' -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 1,1 308,12 3,3' \
  -stroke 'rgba(255,230,160,0.3)' -strokewidth 1 -draw 'line 6,3 303,3'

# An inner view (540 x 380): a sheet of old paper, its edges darker. It is large enough that
# the close button, which stays where the close-ups have it, sits on the paper's corner.
save inner_view.png -size 540x380 xc:none \
  -fill '#dcd0b0' -stroke '#8a7450' -strokewidth 2 \
  -draw 'polygon 4,6 180,3 340,8 536,4 534,190 537,376 360,372 190,377 3,374 6,190' \
  \( -size 540x380 radial-gradient:'rgba(0,0,0,0)-rgba(90,60,20,0.35)' \) -compose atop -composite

# --- Inventory and arrows ---------------------------------------------------------------------
save inventory_panel.png -size 100x480 xc:none \
  \( -size 100x480 gradient:'#3a2a1e-#21170f' \) -composite \
  -fill none -stroke "$outline" -strokewidth 4 -draw 'rectangle 1,1 98,478' \
  -stroke "$gold" -strokewidth 2 -draw 'rectangle 6,6 93,473' \
  -channel A -evaluate set 92% +channel

save inventory_slot.png -size 70x70 xc:none \
  -fill 'rgba(242,230,200,0.16)' -stroke "$cream" -strokewidth 2 \
  -draw 'roundrectangle 2,2 67,67 8,8'

# The covers over the slots scrolled out of the bar's window (86 x 108 at the top, 86 x 60 at
# the bottom): the panel's own picture at those places, made opaque, so the bar looks whole.
save bar_cover_top.png "$here/inventory_panel.png" -crop 86x108+7+0 +repage \
  -background '#1b1410' -flatten
save bar_cover_bottom.png "$here/inventory_panel.png" -crop 86x60+7+420 +repage \
  -background '#1b1410' -flatten

# The bar's "up" and "down" buttons (60 x 36), under their texts.
button button_bar.png 60 36 '#8a6a4a' '#4e3826'

# Points right; the left arrow is the same picture turned half round.
save arrow.png -size 60x60 xc:none \
  -fill 'rgba(27,20,16,0.55)' -stroke "$cream" -strokewidth 3 -draw 'circle 30,30 30,3' \
  -fill "$cream" -stroke "$outline" -strokewidth 2 -draw 'polygon 22,14 44,30 22,46 22,38 33,30 22,22'

# The close-up's close button (50 x 50): a cross on a red disc.
save close.png -size 50x50 xc:none \
  -fill '#a8342a' -stroke "$cream" -strokewidth 3 -draw 'circle 25,25 25,3' \
  -stroke "$cream" -strokewidth 5 -draw 'line 16,16 34,34' -draw 'line 34,16 16,34'

# --- Pointer ----------------------------------------------------------------------------------
# The normal pointer and the one over a hotspot, both with their hot spot at the top left.
save cursor.png -size 32x32 xc:none \
  -fill "$cream" -stroke "$outline" -strokewidth 2 -draw 'polygon 2,2 2,26 9,19 14,30 19,28 14,17 24,17'
save cursor_hot.png -size 32x32 xc:none \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'polygon 2,2 2,26 9,19 14,30 19,28 14,17 24,17' \
  -fill none -stroke "$gold" -strokewidth 2 -draw 'circle 23,23 23,16'

# The pointer while input is closed (an item still flying, a puzzle closing): a small hourglass,
# its hot spot at the top left like the others.
save cursor_busy.png -size 32x32 xc:none \
  -fill "$cream" -stroke "$outline" -strokewidth 2 -draw 'polygon 2,2 2,26 9,19 14,30 19,28 14,17 24,17' \
  -fill "$gold" -stroke "$outline" -strokewidth 1.5 \
  -draw 'polygon 18,14 30,14 24,22' -draw 'polygon 24,22 30,30 18,30' \
  -stroke "$outline" -strokewidth 2 -draw 'line 17,14 31,14' -draw 'line 17,30 31,30'

# --- Refusal signs ----------------------------------------------------------------------------
# The signs that pop up over a refused place (40 x 40): a lock for something locked, a crossed
# circle for an item that does not fit there, a cross for a wrong answer. Each sits on a light
# disc with a dark rim, so it reads over dark rooms and light papers alike.
sign_disc=(-fill "$cream" -stroke "$outline" -strokewidth 2.5 -draw 'circle 20,20 20,2')
save sign_locked.png -size 40x40 xc:none "${sign_disc[@]}" \
  -fill none -stroke "$iron_dark" -strokewidth 3.5 -draw 'arc 12,8 28,26 180,360' \
  -draw 'line 12,17 12,20' -draw 'line 28,17 28,20' \
  -fill "$gold" -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 9,18 31,32 3,3' \
  -fill "$outline" -stroke none -draw 'circle 20,23 20,21' -draw 'polygon 19,24 21,24 22,29 18,29'
save sign_no_fit.png -size 40x40 xc:none "${sign_disc[@]}" \
  -fill none -stroke '#b3261e' -strokewidth 4 -draw 'circle 20,20 20,8' -draw 'line 12,28 28,12'
save sign_wrong.png -size 40x40 xc:none "${sign_disc[@]}" \
  -fill none -stroke '#b3261e' -strokewidth 5 -draw 'line 12,12 28,28' -draw 'line 28,12 12,28'

# The notebook button beside the bar (36 x 36): a closed book with a bookmark.
save notebook.png -size 36x36 xc:none \
  -fill "$cream" -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 8,4 30,32 3,3' \
  -fill "$copper" -stroke "$outline" -strokewidth 2 -draw 'roundrectangle 5,3 27,31 3,3' \
  -stroke "$gold" -strokewidth 1.5 -draw 'line 9,10 23,10' -draw 'line 9,15 23,15' \
  -fill '#b3261e' -stroke none -draw 'polygon 19,3 23,3 23,13 21,11 19,13'

# --- Pause menu and highlight -----------------------------------------------------------------
# shellcheck source=make_menu_art.sh
source "$here/make_menu_art.sh"
# --- End of pause menu and highlight ----------------------------------------------------------
