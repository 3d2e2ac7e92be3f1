// The paint list that both renderers draw (the desktop's SDL renderer and the browser's
// canvas): what a renderer that knows only some pictures and texts is asked to draw.

#include "engine/render/paint_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/node.h"
#include "engine/render/paint_rules.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina {
namespace {

// Sizes of the pictures it has; texts are 10 pixels wide a character and 20 high.
class KnownSizes : public PaintSizes {
 public:
  std::map<std::string, Vec2> pictures;
  std::optional<Vec2> picture_pixels(const std::string& path) override {
    auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Vec2> text_pixels(const Text& text, int, int) override {
    if (text.text.empty()) return std::nullopt;
    return Vec2{10.0f * static_cast<float>(text.text.size()), 20};
  }
};

class PaintListTest : public ::testing::Test {
 protected:
  test_support::TempFolder data{"paint-list"};
  HeadlessPlatform platform{PlatformKind::desktop, data.path(), 1};
  Scene scene{platform};
  Node& root = scene.create_node("root", nullptr);
  KnownSizes sizes;

  Sprite& sprite(const std::string& name) { return scene.create_node(name, &root).add_sprite(); }
};

TEST_F(PaintListTest, APictureLandsAtItsPixelSizeAroundTheNode) {
  sprite("a").texture.full_path = "/art/a.png";
  sizes.pictures["/art/a.png"] = {40, 20};
  const std::vector<Paint> paints = paint_scene(scene, sizes);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].kind, PaintKind::picture);
  EXPECT_EQ(paints[0].texture, "/art/a.png");
  // 100 pixels a world unit at the design size: a 40 x 20 picture centred on the screen.
  EXPECT_FLOAT_EQ(paints[0].quad.top_left.x, 380);
  EXPECT_FLOAT_EQ(paints[0].quad.top_left.y, 230);
  EXPECT_FLOAT_EQ(paints[0].quad.bottom_right.x, 420);
  EXPECT_FLOAT_EQ(paints[0].quad.bottom_right.y, 250);
}

TEST_F(PaintListTest, APictureTheRendererCannotShowIsLeftOutNotFilled) {
  Sprite& s = sprite("a");
  s.texture.full_path = "/art/missing.png";
  s.size = {1, 1};
  EXPECT_TRUE(paint_scene(scene, sizes).empty());
}

TEST_F(PaintListTest, ASizedSpriteWithoutPictureIsARectangleOfItsColour) {
  Sprite& s = sprite("a");
  s.size = {2, 1};
  s.color = {1, 0, 0, 1};
  const std::vector<Paint> paints = paint_scene(scene, sizes);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].kind, PaintKind::fill);
  EXPECT_EQ(paints[0].color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(paints[0].quad.top_right.x - paints[0].quad.top_left.x, 200);
}

TEST_F(PaintListTest, ABlurWithoutExtentVeilsTheWholeViewAsStrongAsItsSize) {
  Sprite& s = sprite("veil");
  s.material.set_float("_Size", kFullBlurSize / 2);
  const std::vector<Paint> paints = paint_scene(scene, sizes);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].kind, PaintKind::fill);
  EXPECT_FLOAT_EQ(paints[0].quad.bottom_right.x, 800);
  EXPECT_FLOAT_EQ(paints[0].quad.bottom_right.y, 480);
  EXPECT_FLOAT_EQ(paints[0].color.a, kBlurVeilOpacity / 2);
}

TEST_F(PaintListTest, TextsAreAlignedInTheirBoxAtTheirMeasuredSize) {
  Text& t = scene.create_node("label", &scene.root()).add_text();
  t.text = "abcd";
  t.size = {100, 50};
  t.align = TextAlign::left;
  scene.root().set_local_scale({0.01f, 0.01f, 1});  // the canvas: one local unit a pixel
  const std::vector<Paint> paints = paint_scene(scene, sizes);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].kind, PaintKind::text);
  EXPECT_EQ(paints[0].pixel_size, 24);
  EXPECT_EQ(paints[0].wrap, 100);
  // Left-aligned: starts at the box's left edge, as wide as measured.
  EXPECT_FLOAT_EQ(paints[0].quad.top_left.x, 350);
  EXPECT_FLOAT_EQ(paints[0].quad.top_right.x, 390);
}

TEST_F(PaintListTest, InvisibleAndSwitchedOffPartsAreNotPainted) {
  Sprite& hidden = sprite("hidden");
  hidden.size = {1, 1};
  hidden.visible = false;
  Sprite& off = sprite("off");
  off.size = {1, 1};
  scene.root().find("off")->set_active(false);
  Sprite& clear = sprite("clear");
  clear.size = {1, 1};
  clear.color.a = 0;
  EXPECT_TRUE(paint_scene(scene, sizes).empty());
}

}  // namespace
}  // namespace corvina
