#pragma once
// A frame as a list of paints, back to front: what every renderer draws, worked out once so
// that the desktop's SDL renderer and the browser's canvas cannot drift apart. A renderer only
// knows how to put a picture, a text or a flat colour on a screen quad.

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/parts.h"
#include "engine/render/quad.h"

namespace corvina {

class Scene;

enum class PaintKind {
  picture,  ///< `texture` mapped onto the quad, tinted by `color`.
  text,     ///< `text` rasterised at `pixel_size`, wrapped at `wrap` pixels, onto the quad.
  fill,     ///< The quad in `color`.
};

struct Paint {
  PaintKind kind = PaintKind::fill;
  ScreenQuad quad;
  Color color;
  /// A picture's full path.
  std::string texture;
  /// A text's part, with its font size and wrap width in screen pixels.
  const Text* text = nullptr;
  int pixel_size = 0;
  int wrap = 0;
};

/// What a renderer knows of its pictures and texts: their sizes in pixels, or none when it
/// cannot show them (a picture that does not load, an empty text).
class PaintSizes {
 public:
  virtual ~PaintSizes() = default;
  virtual std::optional<Vec2> picture_pixels(const std::string& full_path) = 0;
  virtual std::optional<Vec2> text_pixels(const Text& text, int pixel_size, int wrap) = 0;
};

/// The scene as it stands at the camera's screen size: sprites, images, raw images and texts
/// of the active nodes in drawing order (draw_list.h), then the particle bursts' sparks.
std::vector<Paint> paint_scene(Scene& scene, PaintSizes& sizes);

}  // namespace corvina
