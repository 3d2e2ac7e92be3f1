#pragma once
// Where a node's picture lands on screen. A picture is a rectangle in the node's local units;
// the node's full world transform carries it to the world (so a turn about z rotates it and a
// turn about y squashes it sideways, as a card flip looks from the front), and the camera
// carries the world to screen pixels.

#include "engine/camera.h"
#include "engine/math.h"

namespace corvina {

struct Sprite;

/// A rectangle in local units, y up.
struct LocalRect {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Screen pixels (y down) of the four corners of a picture, named by the picture's own corners:
/// the texture's top-left texel is drawn at top_left whatever the transform does.
struct ScreenQuad {
  Vec2 top_left, top_right, bottom_right, bottom_left;
};

/// A sprite's rectangle: its size in world units at scale 1 (or the texture's pixels at 100 a
/// unit when the size is zero), placed around its pivot.
LocalRect sprite_rect(const Sprite& sprite, Vec2 texture_pixels);

/// A UI rectangle of the given size in local units, centred on the node.
LocalRect centred_rect(Vec2 size);

/// The screen corners of `rect` under `world`.
ScreenQuad project(const Affine& world, const Camera& camera, const LocalRect& rect);

/// Screen pixels spanned by one local unit along the node's y axis; texts are rasterised at
/// this scale so that they stay sharp however the canvas is scaled.
float screen_pixels_per_unit(const Affine& world, const Camera& camera);

}  // namespace corvina
