// A frame judged the same as the one on screen draws the same pixels, and one judged
// different draws different pixels: what the window skips drawing when nothing changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/painted_frame.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

// A picture, a text under a canvas at design-pixel scale, and a software pointer.
class StillFrame : public RenderTest {
 public:
  StillFrame() {
    Node& canvas = scene.create_node("canvas", &root);
    canvas.set_local_scale({0.01f, 0.01f, 0.01f});
    Node& label_node = scene.create_node("label", &canvas);
    label_node.set_local_position({0, 100, 0});
    Text& t = label_node.add_text();
    t.text = "Hall";
    t.font_size = 30;
    t.size = {300, 50};
    t.color = {1, 0, 0, 1};
    label = &t;
    pointer = {true, arrow.full_path, {5, 5}, {300, 300}};
  }

  // The frame drawn with the pointer, and its paints.
  Pixels draw_frame(std::vector<Paint>& paints) {
    paints = renderer().paints(scene);
    return draw_with_pointer(arrow, pointer.hot_spot, pointer.at);
  }

  Node& square = sprite_node("square", solid(kGreen), {-2, 0});
  Node& other = sprite_node("other", solid(kBlue), {-1.5f, 0}, 1);
  Texture arrow = solid(kWhite, 10, 10);
  Text* label = nullptr;
  DrawnPointer pointer;
};

struct ChangeCase {
  const char* name;
  std::function<void(StillFrame&)> change;
  bool shows_differently;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
  *out << c.name;
}

class PaintedFrameTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PaintedFrameTest, JudgedTheSameExactlyWhenThePixelsAre) {
  const ChangeCase& c = GetParam();
  StillFrame world;
  const Vec2 size = world.scene.camera().screen_size();
  std::vector<Paint> before_paints, after_paints;
  const Pixels before = world.draw_frame(before_paints);
  PaintedFrame on_screen;
  EXPECT_FALSE(on_screen.same(before_paints, world.pointer, size)) << "nothing kept yet";
  on_screen.keep(before_paints, world.pointer, size);
  c.change(world);
  const Pixels after = world.draw_frame(after_paints);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.rgba != before.rgba, c.shows_differently) << "the case's own premise";
  EXPECT_EQ(on_screen.same(after_paints, world.pointer, size), after.rgba == before.rgba);
  on_screen.forget();
  EXPECT_FALSE(on_screen.same(after_paints, world.pointer, size)) << "after forget()";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PaintedFrameTest,
    ::testing::Values(
        ChangeCase{"NothingChanges", [](StillFrame&) {}, false},
        ChangeCase{"NodeRenamed", [](StillFrame& w) { w.square.set_name("renamed"); }, false},
        ChangeCase{"NodeSwitchedOffAndOnAgain",
                   [](StillFrame& w) {
                     w.square.set_active(false);
                     w.square.set_active(true);
                   },
                   false},
        ChangeCase{"SpriteMovesAPixel",
                   [](StillFrame& w) {
                     w.square.set_local_position({-2.01f, 0, 0});
                   },
                   true},
        ChangeCase{"SpriteTinted",
                   [](StillFrame& w) {
                     w.square.sprite()->color = {1, 1, 1, 0.5f};
                   },
                   true},
        ChangeCase{"SpriteHidden", [](StillFrame& w) { w.square.sprite()->visible = false; }, true},
        ChangeCase{"SpriteTakesAnotherPicture",
                   [](StillFrame& w) { w.square.sprite()->texture = w.solid(kRed); }, true},
        ChangeCase{"OverlappingSpritesSwapOrder",
                   [](StillFrame& w) { w.square.sprite()->sorting_order = 2; }, true},
        ChangeCase{"TextRewrittenInPlace", [](StillFrame& w) { w.label->text = "Hull"; }, true},
        ChangeCase{"TextRecoloured",
                   [](StillFrame& w) {
                     w.label->color = {0, 0, 1, 1};
                   },
                   true},
        ChangeCase{"TextAlignedLeft", [](StillFrame& w) { w.label->align = TextAlign::left; },
                   true},
        ChangeCase{"PointerMoves",
                   [](StillFrame& w) {
                     w.pointer.at = {301, 300};
                   },
                   true}),
    case_name<ChangeCase>);

}  // namespace
}  // namespace corvina::testing
