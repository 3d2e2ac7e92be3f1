/*
 * Turns a scene into one back-to-front list of quads with colours, pictures and texts. The sorted
 * draw items are handed one by one to a painter, which sizes the part in local units, projects it
 * to the screen and appends a paint, or nothing when it would not show. Sparks of playing bursts
 * are appended last and so lie over everything else. Text paints point into the scene's nodes, so
 * the list must be used before those parts change or go.
 */
#include "engine/render/paint_list.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/render/draw_list.h"
#include "engine/render/paint_rules.h"
#include "engine/render/particle_burst.h"
#include "engine/scene.h"

namespace corvina {

namespace {

class Painter {
 public:
  Painter(const Camera& camera, PaintSizes& sizes, std::vector<Paint>& out)
      : camera_(camera), sizes_(sizes), out_(out) {}

  void sprite(const Node& node) {
    const Sprite& s = *node.sprite();
    Color color = s.color * s.material.color;
    std::optional<Vec2> pixels;
    if (!s.texture.empty()) {
      pixels = sizes_.picture_pixels(s.texture.full_path);
      // A picture the renderer cannot size is dropped, even when its material is a blur.
      if (!pixels) return;
    }
    if (is_blur(s.material)) {
      // A "_Size" of 1.5 gives strength 0.5, so the colour's alpha is multiplied by 0.35.
      color.a *= kBlurVeilOpacity * blur_strength(s.material);
      const bool sized = pixels || s.size.x != 0 || s.size.y != 0;
      if (!sized) {
        // A veil with no extent of its own covers the whole view.
        const Vec2 screen = camera_.screen_size();
        fill({{0, 0}, {screen.x, 0}, {screen.x, screen.y}, {0, screen.y}}, color);
        return;
      }
    } else if (!pixels && s.size.x == 0 && s.size.y == 0) {
      return;  // no picture and no size of its own: nothing to show
    }
    // Without pixels, the zero size passed here goes unused, because the sprite then has a size of
    // its own.
    const ScreenQuad quad =
        project(node.world_transform(), camera_, sprite_rect(s, pixels.value_or(Vec2{})));
    if (pixels)
      picture(s.texture.full_path, quad, color);
    else
      fill(quad, color);
  }

  // A UI picture without a texture is a plain rectangle of its colour.
  void ui_picture(const Node& node, const Texture& texture, Color color, Vec2 size) {
    const ScreenQuad quad = project(node.world_transform(), camera_, centred_rect(size));
    if (texture.empty()) return fill(quad, color);
    // Asked just to learn whether the picture can be shown; the size passed in sets the rectangle.
    if (!sizes_.picture_pixels(texture.full_path)) return;
    picture(texture.full_path, quad, color);
  }

  void text(const Node& node) {
    const Text& t = *node.text();
    const Affine world = node.world_transform();
    const float ppu = screen_pixels_per_unit(world, camera_);
    // A y axis that has shrunk to nothing on screen ends here, which also keeps the divisions by
    // ppu below finite.
    if (ppu <= 1e-4f || t.text.empty() || t.color.a <= 0) return;
    const int pixel_size = static_cast<int>(std::lround(t.font_size * ppu));
    const int wrap = std::max(0, static_cast<int>(std::lround(t.size.x * ppu)));
    if (pixel_size <= 0) return;
    const std::optional<Vec2> pixels = sizes_.text_pixels(t, pixel_size, wrap);
    if (!pixels) return;
    // Measured pixels go back to local units, as project scales them again: at 50 pixels a unit, a
    // text 100 pixels wide is 2 units. In a box 6 wide, its left edge is at -1 centred, -3 aligned
    // left and 1 aligned right.
    const float w = pixels->x / ppu, h = pixels->y / ppu;
    float left = -w / 2;
    if (t.align == TextAlign::left) left = -t.size.x / 2;
    if (t.align == TextAlign::right) left = t.size.x / 2 - w;
    Paint p;
    p.kind = PaintKind::text;
    p.quad = project(world, camera_, {left, -h / 2, left + w, h / 2});
    p.color = t.color;
    p.text = &t;
    p.pixel_size = pixel_size;
    p.wrap = wrap;
    out_.push_back(std::move(p));
  }

  void fill(const ScreenQuad& quad, Color color) {
    if (color.a <= 0) return;
    Paint p;
    p.kind = PaintKind::fill;
    p.quad = quad;
    p.color = color;
    out_.push_back(std::move(p));
  }

 private:
  void picture(const std::string& path, const ScreenQuad& quad, Color color) {
    if (color.a <= 0) return;
    Paint p;
    p.kind = PaintKind::picture;
    p.quad = quad;
    p.color = color;
    p.texture = path;
    out_.push_back(std::move(p));
  }

  const Camera& camera_;
  PaintSizes& sizes_;
  std::vector<Paint>& out_;
};

}  // namespace

std::vector<Paint> paint_scene(Scene& scene, PaintSizes& sizes) {
  std::vector<Paint> out;
  const Camera& camera = scene.camera();
  Painter painter(camera, sizes, out);
  for (const DrawItem& item : collect_draw_items(scene.root())) {
    const Node& n = *item.node;
    switch (item.kind) {
      case DrawKind::sprite:
        painter.sprite(n);
        break;
      case DrawKind::image:
        painter.ui_picture(n, n.image()->texture, n.image()->color, n.image()->size);
        break;
      case DrawKind::raw_image:
        painter.ui_picture(n, n.raw_image()->texture, n.raw_image()->color, n.raw_image()->size);
        break;
      case DrawKind::text:
        painter.text(n);
        break;
    }
  }
  // Screen pixels per world unit without any node scale, so sparks do not grow with their node.
  const float ppu = camera.screen_size().y / (2 * Camera::kHalfHeight);
  for (const Node* n : collect_bursts(scene.root(), scene.time())) {
    const Vec2 origin = camera.world_to_screen(n->world_position());
    for (const Spark& s : burst_sparks(*n->particles(), origin, ppu, scene.time())) {
      const float r = s.diameter / 2;
      const Vec2 c = s.screen;
      // A diamond reads as a spark better than a square.
      painter.fill({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}}, s.color);
    }
  }
  return out;
}

}  // namespace corvina
