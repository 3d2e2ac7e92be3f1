#pragma once
// The main camera: orthographic, 100 pixels a world unit at the 800 x 480 design size, so that
// world x runs from -4 to 4 and y from -2.4 to 2.4 there. The vertical extent is fixed; a wider
// screen shows more of the world to the sides.

#include "engine/math.h"

namespace corvina {

class Camera {
 public:
  static constexpr float kDesignWidth = 800, kDesignHeight = 480, kPixelsPerUnit = 100;
  static constexpr float kHalfHeight = kDesignHeight / kPixelsPerUnit / 2;  // 2.4

  void set_screen_size(Vec2 pixels) { screen_ = pixels; }
  Vec2 screen_size() const { return screen_; }

  /// A screen pixel (origin top left, y down) to the world point at depth 0.
  Vec3 screen_to_world(Vec2 pixel) const {
    const float units_per_pixel = 2 * kHalfHeight / screen_.y;
    return {(pixel.x - screen_.x / 2) * units_per_pixel,
            (screen_.y / 2 - pixel.y) * units_per_pixel, 0};
  }
  Vec2 world_to_screen(Vec3 world) const {
    const float pixels_per_unit = screen_.y / (2 * kHalfHeight);
    return {screen_.x / 2 + world.x * pixels_per_unit, screen_.y / 2 - world.y * pixels_per_unit};
  }

 private:
  Vec2 screen_{kDesignWidth, kDesignHeight};
};

}  // namespace corvina
