#pragma once
// Draws a scene with an SDL renderer: sprites, images, raw images and texts of the active
// nodes in drawing order (see draw_list.h), each as a textured quad under its node's full
// world transform and tinted by its colour; then the particle bursts on top. A sprite with a
// size but no picture is a plain rectangle of its colour, as a UI image is. A sprite whose
// material is a blur (it has a "_Size" float, or "blur" in its name) is shown as a veil over
// its area, as strong as "_Size" says.

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/parts.h"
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
  std::filesystem::path default_font = default_font_path();
  /// What shows where nothing is drawn inside the design area; the letterbox bars outside it
  /// are always black.
  Color backdrop{0, 0, 0, 1};
};

/// "_Size" at which a blur veil is at full strength: where the room-change blur starts.
constexpr float kFullBlurSize = 3;
/// The veil's opacity at full strength; below one so that the room still shows through.
constexpr float kBlurVeilOpacity = 0.7f;

class SceneRenderer {
 public:
  using Log = std::function<void(std::string_view)>;
  SceneRenderer(SDL_Renderer* renderer, Log warn, RendererOptions options = {});

  /// Clears the whole output and draws the scene as it stands, at the camera's screen size as
  /// the renderer's logical size. Does not present.
  void draw(Scene& scene);
  /// Draws a pointer picture with its hot spot at `pointer` (design pixels), at the picture's
  /// own pixel size. For the software cursor, after draw().
  void draw_pointer(const Texture& image, Vec2 hot_spot, Vec2 pointer);
  /// The pictures it draws with, loaded on first use; the desktop loop loads the rest ahead.
  TextureCache& textures() { return textures_; }

 private:
  void draw_sprite(const Node& node, const Camera& camera);
  void draw_picture(const Node& node, const Texture& texture, Color color, Vec2 size,
                    const Camera& camera);
  void draw_text(const Node& node, const Camera& camera);
  void draw_bursts(Scene& scene);
  void draw_quad(const CachedTexture* texture, const ScreenQuad& quad, Color color);

  SDL_Renderer* renderer_;
  RendererOptions options_;
  TextureCache textures_;
  TextCache texts_;
};

/// Colours multiplied channel by channel: a sprite's tint with its material's.
Color operator*(Color a, Color b);

/// How strongly a sprite's material blurs what lies under it, from 0 (not at all, or not a
/// blur) to 1.
float blur_strength(const Material& material);

}  // namespace corvina
