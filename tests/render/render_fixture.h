#pragma once
// A small world for the drawing tests: a headless platform, a scene with a root, pictures
// made on the fly in a temporary folder, and an 800 x 480 off-screen canvas to draw on.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/frame_capture.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/scene_renderer.h"
#include "tests/support/temp_folder.h"

namespace corvina {
/// Colours print as (r, g, b, a) in failure messages.
inline void PrintTo(const Pixels::Rgba& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace corvina

namespace corvina::testing {

using Rgba = Pixels::Rgba;

inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
/// What the renderer shows where nothing is drawn; the letterbox bars are black.
inline constexpr Rgba kBackdrop{40, 40, 40, 255};

using test_support::TempFolder;

/// Writes a PNG of w x h pixels: `a` on the left half and `b` on the right, or on the top and
/// bottom halves when `split_vertically`.
Texture make_png(const std::filesystem::path& file, int w, int h, Rgba a, Rgba b,
                 bool split_vertically = false);

/// A parameterised case's name from its `name` member, spaces made underscores.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param) {
  std::string name = param.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

/// A PNG file read back as RGBA; empty when it cannot be read.
Pixels read_png(const std::filesystem::path& file);

/// Whether two colours agree within `tolerance` on every channel (blending rounds).
bool near(Rgba a, Rgba b, int tolerance = 3);

class RenderTest {
 public:
  RenderTest();
  ~RenderTest();

  /// A picture of one colour, 100 x 100 pixels unless told (one world unit square).
  Texture solid(Rgba colour, int w = 100, int h = 100);
  /// A picture with two colours, left and right (or top and bottom when vertical).
  Texture halves(Rgba a, Rgba b, bool vertical = false, int w = 100, int h = 100);
  /// A child of the root at world (x, y) with a sprite of the texture.
  Node& sprite_node(const std::string& name, const Texture& texture, Vec2 at, int order = 0,
                    Node* parent = nullptr);
  /// The scene drawn as it stands, read back.
  Pixels draw();
  /// The same with the software pointer's picture on top, its hot spot at `pointer`.
  Pixels draw_with_pointer(const Texture& image, Vec2 hot_spot, Vec2 pointer);
  /// The design pixel of a world point.
  Vec2 screen(Vec2 world) { return scene.camera().world_to_screen({world.x, world.y, 0}); }
  /// The colour drawn at a world point.
  Rgba at_world(const Pixels& p, Vec2 world);
  /// The renderer draw() draws with.
  SceneRenderer& renderer() { return *renderer_; }

  TempFolder folder{"corvina-render"};
  HeadlessPlatform platform;
  Scene scene{platform};
  Node& root;

 private:
  int next_picture_ = 0;
  std::unique_ptr<OffscreenCanvas> canvas_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace corvina::testing
