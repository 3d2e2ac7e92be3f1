// The game's own scene keeps the conventions of close-ups, inner views, doors and click buttons
// (docs/interaction-zoom.md), so that a scene edit that breaks one fails here, by name.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/game_setup.h"
#include "engine/scene_loader.h"
#include "interaction/Click_fun.h"
#include "interaction/Door_script.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/scene_lookup.h"
#include "platform/headless/headless_platform.h"

namespace corvina::zoom_test {
namespace {

class GameScene : public ::testing::Test {
 protected:
  GameScene()
      : platform(PlatformKind::desktop,
                 std::filesystem::temp_directory_path() / "corvina-zoom-game-scene", 1),
        scene(load_scene(default_scene_path(), platform, game_behaviours())) {}
  ~GameScene() override {
    std::error_code ignored;
    std::filesystem::remove_all(platform.data_folder(), ignored);
  }

  void each_node(const std::function<void(Node&)>& visit) {
    std::function<void(Node&)> walk = [&](Node& n) {
      visit(n);
      for (const auto& c : n.children()) walk(*c);
    };
    walk(scene->root());
  }

  HeadlessPlatform platform;
  std::unique_ptr<Scene> scene;
};

TEST_F(GameScene, EveryHotspotIsARoomsChildAndHasItsCloseUp) {
  Node* container = scene->root().find("zoom_container");
  ASSERT_NE(container, nullptr);
  int hotspots = 0;
  each_node([&](Node& n) {
    const auto* hotspot = n.behaviour<Zoom_Touch>();
    if (!hotspot || !n.parent() || n.parent() == container) return;
    ++hotspots;
    EXPECT_TRUE(n.parent()->name().starts_with("Bg")) << n.path() << " is not a room's child";
    const int number = hotspot->zoom_num ? hotspot->zoom_num : name_number(n.name(), 4);
    EXPECT_NE(container->find_numbered("zoom", number), nullptr)
        << n.path() << " opens zoom" << number << ", which zoom_container lacks";
  });
  EXPECT_GE(hotspots, 2);
}

TEST_F(GameScene, TheContainerHoldsBackdropsCloseButtonAndTheSixInnerViews) {
  Node* container = scene->root().find("zoom_container");
  ASSERT_NE(container, nullptr);
  for (const char* name : {"bg", "ibg"}) EXPECT_NE(container->find_child(name), nullptr) << name;
  Node* close = container->find_child("zoom_close");
  ASSERT_NE(close, nullptr);
  EXPECT_NE(close->collider(), nullptr);
  EXPECT_NE(close->behaviour<Click_fun>(), nullptr);
  for (int r = 1; r <= 6; ++r) EXPECT_NE(container->find_numbered("inner", r), nullptr) << r;
}

TEST_F(GameScene, DoorNumbersAreUniqueAndEveryKindIsThere) {
  std::map<int, std::string> numbers;
  bool moving = false, just_show = false, just_skew = false, zooming = false;
  each_node([&](Node& n) {
    const auto* door = n.behaviour<Door_script>();
    if (!door) return;
    const int number = door->door_val ? door->door_val : name_number(n.name(), 4);
    EXPECT_NE(number, 0) << n.path() << " has no door number";
    const auto [it, fresh] = numbers.emplace(number, n.path());
    EXPECT_TRUE(fresh) << n.path() << " and " << it->second << " share door number " << number;
    moving |= door->moveX != 0 || door->moveY != 0;
    just_show |= door->just_show;
    just_skew |= door->just_skew;
    zooming |= door->zooming;
  });
  EXPECT_TRUE(moving && just_show && just_skew && zooming);
}

TEST_F(GameScene, EverySoundSwitchHasItsOffMark) {
  int switches = 0;
  each_node([&](Node& n) {
    if (n.name() != "sound" || !n.behaviour<Click_fun>()) return;
    ++switches;
    EXPECT_NE(n.find_child("off"), nullptr) << n.path();
  });
  EXPECT_GE(switches, 1);
}

}  // namespace
}  // namespace corvina::zoom_test
