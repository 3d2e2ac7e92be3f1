#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color to_sdl(Color c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const Log& warn, RendererOptions options)
    : renderer_(renderer),
      options_(std::move(options)),
      textures_(renderer, warn),
      texts_(renderer, options_.default_font, warn) {}

void SceneRenderer::draw(Scene& scene) {
  draw(scene, paints(scene));
}

void SceneRenderer::draw(Scene& scene, const std::vector<Paint>& paints) {
  const Camera& camera = scene.camera();
  const int w = static_cast<int>(camera.screen_size().x),
            h = static_cast<int>(camera.screen_size().y);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (lw != w || lh != h) SDL_RenderSetLogicalSize(renderer_, w, h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color b = to_sdl(options_.backdrop);
  SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, b.a);
  SDL_RenderFillRect(renderer_, nullptr);  // the viewport: the design area inside the bars

  for (const Paint& p : paints) {
    switch (p.kind) {
      case PaintKind::picture:
        draw_quad(&textures_.get(p.texture), p.quad, p.color);
        break;
      case PaintKind::text:
        draw_quad(&texts_.get(*p.text, p.pixel_size, p.wrap), p.quad, p.color);
        break;
      case PaintKind::fill:
        draw_quad(nullptr, p.quad, p.color);
        break;
    }
  }
  texts_.end_frame();
}

void SceneRenderer::draw_quad(const CachedTexture* texture, const ScreenQuad& q, Color color) {
  const SDL_Color c = to_sdl(color);
  if (c.a == 0) return;
  const SDL_Vertex v[4] = {
      {{q.top_left.x, q.top_left.y}, c, {0, 0}},
      {{q.top_right.x, q.top_right.y}, c, {1, 0}},
      {{q.bottom_right.x, q.bottom_right.y}, c, {1, 1}},
      {{q.bottom_left.x, q.bottom_left.y}, c, {0, 1}},
  };
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, v, 4, kIndices, 6);
}

std::optional<Vec2> SceneRenderer::picture_pixels(const std::string& full_path) {
  const CachedTexture& tex = textures_.get(full_path);
  if (!tex.texture) return std::nullopt;
  return Vec2{float(tex.width), float(tex.height)};
}

std::optional<Vec2> SceneRenderer::text_pixels(const Text& text, int pixel_size, int wrap) {
  const CachedTexture& tex = texts_.get(text, pixel_size, wrap);
  if (!tex.texture) return std::nullopt;
  return Vec2{float(tex.width), float(tex.height)};
}

void SceneRenderer::draw_pointer(const Texture& image, Vec2 hot_spot, Vec2 pointer) {
  if (image.empty()) return;
  const CachedTexture& tex = textures_.get(image.full_path);
  if (!tex.texture) return;
  const float x = pointer.x - hot_spot.x, y = pointer.y - hot_spot.y;
  const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
  draw_quad(&tex, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, Color{});
}

}  // namespace corvina
