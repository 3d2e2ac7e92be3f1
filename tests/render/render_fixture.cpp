#include "render_fixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <variant>

#include "engine/picture_decoder.h"
#include "platform/sdl/png_file.h"

namespace corvina::testing {

Texture make_png(const std::filesystem::path& file, int w, int h, Rgba a, Rgba b,
                 bool split_vertically) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool first = split_vertically ? y < h / 2 : x < w / 2;
      const Rgba c = first ? a : b;
      uint8_t* p = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 4;
      p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g);
      p[2] = static_cast<uint8_t>(c.b), p[3] = static_cast<uint8_t>(c.a);
    }
  std::string error;
  if (!write_png_file(file, w, h, px.data(), w * 4, error)) throw std::runtime_error(error);
  Texture t;
  t.path = file.filename().string();
  t.full_path = file.string();
  return t;
}

Pixels read_png(const std::filesystem::path& file) {
  Pixels out;
  std::ifstream in(file, std::ios::binary);
  if (!in) return out;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = builtin_picture_decoder().decode(bytes, 4096);
  auto* picture = std::get_if<DecodedPicture>(&decoded);
  if (!picture) return out;
  out.width = picture->width;
  out.height = picture->height;
  out.rgba = std::move(picture->rgba);
  return out;
}

bool near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

RenderTest::RenderTest()
    : platform(PlatformKind::desktop, folder.path() / "data", 1),
      root(scene.create_node("root", nullptr)) {
  canvas_ = std::make_unique<OffscreenCanvas>(Vec2{800, 480});
  RendererOptions options;
  options.backdrop = {kBackdrop.r / 255.0f, kBackdrop.g / 255.0f, kBackdrop.b / 255.0f, 1};
  renderer_ = std::make_unique<SceneRenderer>(
      canvas_->renderer(), [this](std::string_view line) { platform.log_warning(line); }, options);
}

RenderTest::~RenderTest() = default;

Texture RenderTest::solid(Rgba colour, int w, int h) {
  return halves(colour, colour, false, w, h);
}

Texture RenderTest::halves(Rgba a, Rgba b, bool vertical, int w, int h) {
  return make_png(folder.path() / ("picture" + std::to_string(next_picture_++) + ".png"), w, h, a,
                  b, vertical);
}

Node& RenderTest::sprite_node(const std::string& name, const Texture& texture, Vec2 at, int order,
                              Node* parent) {
  Node& n = scene.create_node(name, parent ? parent : &root);
  n.set_local_position({at.x, at.y, 0});
  Sprite& s = n.add_sprite();
  s.texture = texture;
  s.sorting_order = order;
  return n;
}

Pixels RenderTest::draw() {
  renderer_->draw(scene);
  return read_output(canvas_->renderer());
}

Pixels RenderTest::draw_with_pointer(const Texture& image, Vec2 hot_spot, Vec2 pointer) {
  renderer_->draw(scene);
  renderer_->draw_pointer(image, hot_spot, pointer);
  return read_output(canvas_->renderer());
}

Rgba RenderTest::at_world(const Pixels& p, Vec2 world) {
  const Vec2 s = screen(world);
  return p.at(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
}

}  // namespace corvina::testing
