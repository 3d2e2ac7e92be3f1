#include "platform/web/canvas_renderer.h"

#include <emscripten.h>

#include "engine/scene.h"

// clang-format off
EM_JS(void, corvina_js_begin_frame, (), { Module.corvina.beginFrame(); });
// Writes the picture's size to out[0], out[1]; returns 0 when the page has no such picture.
EM_JS(int, corvina_js_picture_size, (const char* path, float* out), {
  const size = Module.corvina.pictureSize(UTF8ToString(path));
  if (!size) return 0;
  HEAPF32[out >> 2] = size[0];
  HEAPF32[(out >> 2) + 1] = size[1];
  return 1;
});
EM_JS(void, corvina_js_text_size, (const char* text, int px, int wrap, float* out), {
  const size = Module.corvina.textSize(UTF8ToString(text), px, wrap);
  HEAPF32[out >> 2] = size[0];
  HEAPF32[(out >> 2) + 1] = size[1];
});
EM_JS(void, corvina_js_draw_picture, (const char* path, float x0, float y0, float x1, float y1,
                                      float x3, float y3, float r, float g, float b, float a), {
  Module.corvina.drawPicture(UTF8ToString(path), x0, y0, x1, y1, x3, y3, r, g, b, a);
});
EM_JS(void, corvina_js_draw_text, (const char* text, int px, int wrap, int align, float x0,
                                   float y0, float x1, float y1, float x3, float y3, float r,
                                   float g, float b, float a), {
  Module.corvina.drawText(UTF8ToString(text), px, wrap, align, x0, y0, x1, y1, x3, y3, r, g, b,
                          a);
});
EM_JS(void, corvina_js_fill_quad, (float x0, float y0, float x1, float y1, float x2, float y2,
                                   float x3, float y3, float r, float g, float b, float a), {
  Module.corvina.fillQuad(x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a);
});
// clang-format on

namespace corvina {

namespace {

int align_code(TextAlign align) {
  switch (align) {
    case TextAlign::left:
      return 0;
    case TextAlign::right:
      return 2;
    default:
      return 1;
  }
}

std::string text_key(const Text& text, int pixel_size, int wrap) {
  return std::to_string(pixel_size) + '\n' + std::to_string(wrap) + '\n' + text.text;
}

}  // namespace

std::optional<Vec2> CanvasRenderer::picture_pixels(const std::string& full_path) {
  auto it = pictures_.find(full_path);
  if (it != pictures_.end()) return it->second;
  float size[2] = {0, 0};
  std::optional<Vec2> found;
  if (corvina_js_picture_size(full_path.c_str(), size)) found = Vec2{size[0], size[1]};
  return pictures_.emplace(full_path, found).first->second;
}

std::optional<Vec2> CanvasRenderer::text_pixels(const Text& text, int pixel_size, int wrap) {
  const std::string key = text_key(text, pixel_size, wrap);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    float size[2] = {0, 0};
    corvina_js_text_size(text.text.c_str(), pixel_size, wrap, size);
    // Texts change as the game goes (the score); the sizes of old ones are not kept forever.
    if (texts_.size() > 512) texts_.clear();
    it = texts_.emplace(key, Vec2{size[0], size[1]}).first;
  }
  if (it->second.x <= 0 || it->second.y <= 0) return std::nullopt;
  return it->second;
}

void CanvasRenderer::draw(Scene& scene) {
  corvina_js_begin_frame();
  for (const Paint& p : paint_scene(scene, *this)) {
    const ScreenQuad& q = p.quad;
    const Color& c = p.color;
    switch (p.kind) {
      case PaintKind::picture:
        corvina_js_draw_picture(p.texture.c_str(), q.top_left.x, q.top_left.y, q.top_right.x,
                                q.top_right.y, q.bottom_left.x, q.bottom_left.y, c.r, c.g, c.b,
                                c.a);
        break;
      case PaintKind::text:
        corvina_js_draw_text(p.text->text.c_str(), p.pixel_size, p.wrap, align_code(p.text->align),
                             q.top_left.x, q.top_left.y, q.top_right.x, q.top_right.y,
                             q.bottom_left.x, q.bottom_left.y, c.r, c.g, c.b, c.a);
        break;
      case PaintKind::fill:
        corvina_js_fill_quad(q.top_left.x, q.top_left.y, q.top_right.x, q.top_right.y,
                             q.bottom_right.x, q.bottom_right.y, q.bottom_left.x, q.bottom_left.y,
                             c.r, c.g, c.b, c.a);
        break;
    }
  }
}

}  // namespace corvina
