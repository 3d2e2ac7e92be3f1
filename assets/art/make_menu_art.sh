# The pause menu's and the highlight's pictures. Sourced by make_art.sh, whose colours and
# `save` and `button` helpers it uses; not run on its own.

# The corner buttons (36 x 36): the pause menu's two bars, the highlight's eye.
save pause.png -size 36x36 xc:none \
  -fill 'rgba(27,20,16,0.6)' -stroke "$cream" -strokewidth 2 -draw 'circle 18,18 18,2' \
  -fill "$cream" -stroke none -draw 'rectangle 12,10 15,26' -draw 'rectangle 21,10 24,26'
save eye.png -size 36x36 xc:none \
  -fill 'rgba(27,20,16,0.6)' -stroke "$cream" -strokewidth 2 -draw 'circle 18,18 18,2' \
  -fill "$cream" -stroke none -draw 'ellipse 18,18 11,6 0,360' \
  -fill "$outline" -draw 'circle 18,18 18,14' -fill "$gold" -draw 'circle 18,18 18,16'

# The menu's panel (560 x 430) and its buttons: wide (220 x 40) and a small step (40 x 40).
save pause_panel.png -size 560x430 xc:none \
  -fill 'rgba(40,30,22,0.96)' -stroke "$gold" -strokewidth 3 \
  -draw 'roundrectangle 2,2 557,427 18,18' \
  -stroke 'rgba(242,230,200,0.25)' -strokewidth 1 -draw 'line 300,60 300,400'
button button_menu.png 220 40 '#8a6a4a' '#4e3826'
button button_step.png 40 40 '#7c7fa6' '#45476a'
