// The inventory bar's item labels as a player sees them at 800 x 480, drawn off screen from the
// game's own scene: each label's letters stay inside its slot's frame. A long name spills
// over the frame onto the bar, which no layout check sees, since a text's box may be wider
// than the letters it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "game_in_room.h"
#include "interaction/box_add.h"

namespace corvina::testing {
namespace {

struct BarItem {
  std::string name;
  int number;
};
void PrintTo(const BarItem& item, std::ostream* os) {
  *os << item.name << " (item " << item.number << ")";
}

class BarLabelPixels : public GameInRoom<::testing::TestWithParam<BarItem>> {
 protected:
  BarLabelPixels() : GameInRoom("corvina-bar-labels") {}
  // Puts the item into the bar as a collect does, and waits until its slot has settled.
  Node* collect(int number) {
    Global* global = Global::find(scene_->root());
    if (!global || !global->box_add) return nullptr;
    Global::inv_arr.add(number);
    global->box_add->add_btn1();
    frames(90);
    Node* boxes = scene_->root().find("inventory/Boxes");
    if (!boxes) return nullptr;
    for (const auto& box : boxes->children())
      if (Node* picture = box->find_child(std::to_string(number));
          picture && picture->active_in_hierarchy())
        return box.get();
    return nullptr;
  }
  // The screen rectangle (left, top, right, bottom) of a node's sprite.
  std::array<int, 4> screen_rect(const Node& n) {
    const Vec2 half = n.sprite()->size * 0.5f;
    const Vec2 a =
        scene_->camera().world_to_screen(n.world_transform().apply({-half.x, half.y, 0}));
    const Vec2 b =
        scene_->camera().world_to_screen(n.world_transform().apply({half.x, -half.y, 0}));
    return {static_cast<int>(std::lround(std::min(a.x, b.x))),
            static_cast<int>(std::lround(std::min(a.y, b.y))),
            static_cast<int>(std::lround(std::max(a.x, b.x))),
            static_cast<int>(std::lround(std::max(a.y, b.y)))};
  }
  static int brightness(Rgba c) { return c.r + c.g + c.b; }
  // Brighter than this (of 765) is a letter or the frame's cream; the slot's face and the bar
  // round it are dark brown, the bar's gold border below it too.
  static constexpr int kLetter = 550;
};

TEST_P(BarLabelPixels, TheLabelsLettersStayInsideItsSlot) {
  const BarItem& item = GetParam();
  Node* box = collect(item.number);
  ASSERT_NE(box, nullptr) << "no slot shows item " << item.number;
  const Node* label = box->find_child(std::to_string(item.number))->find_child("label");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(box->sprite(), nullptr);
  const Pixels p = draw();
  const auto [left, top, right, bottom] = screen_rect(*box);
  (void)top;
  (void)bottom;
  const Vec2 at = scene_->camera().world_to_screen(label->world_transform().apply({0, 0, 0}));
  const int row = static_cast<int>(std::lround(at.y));
  // The letters are light on the slot's dark face; its cream frame is the 4 pixels inside its
  // sides, left out here.
  int letters = 0;
  for (int y = row - 5; y <= row + 5; ++y)
    for (int x = left + 8; x <= right - 8; ++x) letters += brightness(p.at(x, y)) > kLetter;
  ASSERT_GT(letters, 0) << "no letters drawn for item " << item.number;
  // Letters on the frame or beyond it: light pixels in the dark band between the slot's sides
  // and the bar's gold border, 8 pixels further out.
  int spilled = 0;
  for (int y = row - 5; y <= row + 5; ++y)
    for (int dx = 1; dx <= 5; ++dx) {
      spilled += brightness(p.at(left - dx, y)) > kLetter;
      spilled += brightness(p.at(right + dx, y)) > kLetter;
    }
  EXPECT_EQ(spilled, 0) << "item " << item.number << "'s label runs past its slot (x " << left
                        << " to " << right << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Demo, BarLabelPixels,
    ::testing::Values(BarItem{"key", 1}, BarItem{"tile", 2}, BarItem{"knob", 4},
                      BarItem{"crank", 5}, BarItem{"small_key", 6}, BarItem{"oil", 7},
                      BarItem{"raven", 9}, BarItem{"gear", 10}, BarItem{"brass_dial", 13},
                      BarItem{"note", 15}, BarItem{"chart", 18}, BarItem{"scrap", 19},
                      BarItem{"window_key", 20}, BarItem{"star", 31}, BarItem{"token_chart", 36}),
    [](const ::testing::TestParamInfo<BarItem>& item_info) { return item_info.param.name; });

}  // namespace
}  // namespace corvina::testing
