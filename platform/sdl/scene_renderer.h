#pragma once
// Draws a scene with an SDL renderer: the frame's paints (engine/render/paint_list.h, the
// rules every renderer shares), each as a textured or flat quad tinted by its colour.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/parts.h"
#include "engine/render/paint_list.h"
#include "engine/render/paint_rules.h"
#include "platform/game_files.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Renderer;

namespace corvina {

class Camera;
class Node;
class Scene;
struct ScreenQuad;

struct RendererOptions {
  /// The font of every text that names none.
  std::filesystem::path default_font = game_font_file();
  /// What shows where nothing is drawn inside the design area; the letterbox bars outside it
  /// are always black.
  Color backdrop{0, 0, 0, 1};
};

class SceneRenderer : private PaintSizes {
 public:
  using Log = std::function<void(std::string_view)>;
  /// Throws std::runtime_error when the default font cannot be read.
  SceneRenderer(SDL_Renderer* renderer, const Log& warn, RendererOptions options = {});

  /// Clears the whole output and draws the scene as it stands, at the camera's screen size as
  /// the renderer's logical size. Does not present.
  void draw(Scene& scene);
  /// The same with the frame's paints worked out already (paints()).
  void draw(Scene& scene, const std::vector<Paint>& paints);
  /// The scene's paints as it stands, as draw() would draw them.
  std::vector<Paint> paints(Scene& scene) { return paint_scene(scene, *this); }
  /// Draws a pointer picture with its hot spot at `pointer` (design pixels), at the picture's
  /// own pixel size. For the software cursor, after draw().
  void draw_pointer(const Texture& image, Vec2 hot_spot, Vec2 pointer);
  /// The pictures it draws with, loaded on first use; the desktop loop loads the rest ahead.
  TextureCache& textures() { return textures_; }

 private:
  std::optional<Vec2> picture_pixels(const std::string& full_path) override;
  std::optional<Vec2> text_pixels(const Text& text, int pixel_size, int wrap) override;
  void draw_quad(const CachedTexture* texture, const ScreenQuad& quad, Color color);

  SDL_Renderer* renderer_;
  RendererOptions options_;
  TextureCache textures_;
  TextCache texts_;
};

}  // namespace corvina
