// The web ad service's glue: it listens to the kit's events from the moment its node is switched
// on, does nothing with them, forwards the three requests, and lets go of the kit with its node.

#include <gtest/gtest.h>

#include <memory>

#include "ads/GameManager.h"
#include "ads/ads_behaviours.h"
#include "core/ad_services.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "engine/behaviour_registry.h"
#include "engine/scene_loader.h"
#include "platform/headless/headless_platform.h"
#include "platform/simulated/simulated_web_ad_kit.h"

namespace corvina::ads_test {
namespace {

class GameManagerGlue : public ::testing::Test {
 protected:
  GameManagerGlue()
      : platform(PlatformKind::web, std::filesystem::temp_directory_path() / "corvina-game-manager",
                 1) {
    register_ads_behaviours(registry);
    scene = load_scene_text(
        R"({"format": 1, "root": {"name": "Canvas", "children": [
             {"name": "GameDistribution", "active": false,
              "behaviours": [{"type": "GameManager"}]}]}})",
        "glue.json", platform, registry);
    scene->begin();
  }
  ~GameManagerGlue() override {
    scene.reset();
    set_ad_services(nullptr);
  }
  SimulatedWebAdKit& kit() { return platform.simulated().web_ad_kit; }
  Node& node() { return *scene->root().find_child("GameDistribution"); }

  BehaviourRegistry registry;
  HeadlessPlatform platform;
  std::unique_ptr<Scene> scene;
};

TEST_F(GameManagerGlue, ListensOnceSwitchedOnAndTheEventsChangeNothing) {
  EXPECT_EQ(kit().handler_sets(), 0);
  node().set_active(true);
  EXPECT_EQ(kit().handler_sets(), 1);
  const size_t lines = platform.log_lines().size();
  kit().raise_all_events();
  EXPECT_EQ(platform.log_lines().size(), lines);
  EXPECT_TRUE(platform.opened_urls().empty());
  node().set_active(false);
  node().set_active(true);
  EXPECT_EQ(kit().handler_sets(), 1) << "it listens from its wake, once";
}

TEST_F(GameManagerGlue, ForwardsTheThreeRequests) {
  node().set_active(true);
  auto& glue = *node().behaviour<GameManager>();
  glue.ShowAd();
  glue.ShowRewardedAd();
  glue.PreloadRewardedAd();
  const auto& log = platform.log_lines();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3], "web ad kit: show ad");
  EXPECT_EQ(log[log.size() - 2], "web ad kit: show rewarded ad");
  EXPECT_EQ(log[log.size() - 1], "web ad kit: preload rewarded ad");
}

TEST_F(GameManagerGlue, LetsGoOfTheKitWithItsNode) {
  node().set_active(true);
  scene->destroy(node());
  scene->step(1 / 60.0f);
  EXPECT_EQ(kit().handler_sets(), 0);
}

}  // namespace
}  // namespace corvina::ads_test
