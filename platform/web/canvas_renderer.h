#pragma once
// Draws a frame on the page's canvas with Canvas 2D: the same paint list as the desktop's SDL
// renderer (engine/render/paint_list.h). Pictures are the ones the page decoded while it
// loaded the data; texts are drawn with the page's font.

#include <map>
#include <optional>
#include <string>

#include "engine/render/paint_list.h"

namespace corvina {

class CanvasRenderer : private PaintSizes {
 public:
  /// Clears the canvas and draws the scene as it stands.
  void draw(Scene& scene);

 private:
  std::optional<Vec2> picture_pixels(const std::string& full_path) override;
  std::optional<Vec2> text_pixels(const Text& text, int pixel_size, int wrap) override;

  std::map<std::string, std::optional<Vec2>, std::less<>> pictures_;
  std::map<std::string, Vec2, std::less<>> texts_;
};

}  // namespace corvina
