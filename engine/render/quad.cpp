/*
 * Builds a picture's rectangle in local units and carries its corners through the node's transform
 * and the camera to screen pixels.
 */
#include "engine/render/quad.h"

#include <cmath>

#include "engine/parts.h"

namespace corvina {

LocalRect sprite_rect(const Sprite& sprite, Vec2 texture_pixels) {
  Vec2 size = sprite.size;
  if (size.x == 0 && size.y == 0) size = texture_pixels * (1.0f / Camera::kPixelsPerUnit);
  // A 2 by 1 size with pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
  const float left = -sprite.pivot.x * size.x, bottom = -sprite.pivot.y * size.y;
  return {left, bottom, left + size.x, bottom + size.y};
}

LocalRect centred_rect(Vec2 size) {
  return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}

ScreenQuad project(const Affine& world, const Camera& camera, const LocalRect& r) {
  auto at = [&](float x, float y) { return camera.world_to_screen(world.apply({x, y, 0})); };
  return {at(r.left, r.top), at(r.right, r.top), at(r.right, r.bottom), at(r.left, r.bottom)};
}

float screen_pixels_per_unit(const Affine& world, const Camera& camera) {
  // The length is taken in x and y alone, so a y axis tipped away in depth counts as shorter.
  const Vec3 up = world.apply_linear({0, 1, 0});
  const float world_units = std::sqrt(up.x * up.x + up.y * up.y);
  return world_units * camera.screen_size().y / (2 * Camera::kHalfHeight);
}

}  // namespace corvina
