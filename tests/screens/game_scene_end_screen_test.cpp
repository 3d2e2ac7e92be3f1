// The game's own end screen (assets/scene/screens_game_complete.json) keeps the conventions the
// behaviour relies on: with the default servers answering, every slot of the row goes live and
// opens its own game, and the two fixed buttons open the maker's pages.

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/ad_configuration.h"
#include "app/game_setup.h"
#include "core/ad_services.h"
#include "core/global.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/canned_transport.h"
#include "screens/GameComplete.h"
#include "screens/solid_png.h"
#include "screens_fixture.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {
namespace {

class GameSceneEndScreen : public ::testing::Test {
 protected:
  ~GameSceneEndScreen() override {
    scene_.reset();
    set_ad_services(nullptr);
    Global::reset_world_state();
    AdConfiguration::reset_class_state();
  }

  test_support::TempFolder folder_{"corvina-end"};
  std::filesystem::path data_ = folder_.path();
  CannedTransport canned_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

TEST_F(GameSceneEndScreen, EverySlotOfTheRowGoesLiveAndOpensItsOwnGame) {
  Global::reset_world_state();
  platform_ = std::make_unique<HeadlessPlatform>(PlatformKind::web, data_, 3);
  platform_->set_http_transport(&canned_);
  scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
  scene_->begin();
  // The controller starts and shows the title, which draws the score.
  for (int i = 0; i < 3; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  Node& screen = *scene_->root().find_child("GameComplete");
  const std::string list = GameComplete::list_address(screen);
  ASSERT_EQ(list, "https://html5.distribution.example/corvina_may25/vessa_game.json");

  int slots = 0;
  while (screen.find_numbered("game", slots + 1)) ++slots;
  ASSERT_GE(slots, 3) << "the row the scene gives";
  std::vector<int> games;
  for (int k = 1; k <= slots; ++k) games.push_back(k);
  canned_.answer(list, 200, list_of(games));
  for (const int k : games) canned_.answer(picture_url(k), 200, solid_png(16, 16, 0, 120, 200));

  screen.set_active(true);
  for (int i = 0; i < 4 * slots + 4; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  for (int k = 1; k <= slots; ++k) {
    Node& slot = *screen.find_numbered("game", k);
    ASSERT_TRUE(slot.raw_image()) << slot.path();
    EXPECT_TRUE(slot.raw_image()->texture.full_path.starts_with(
        (data_ / GameComplete::kPictureFolder).string()))
        << slot.path();
    ASSERT_TRUE(slot.button()) << slot.path();
    slot.button()->click();
    EXPECT_EQ(platform_->recording_page().calls().back(), "new tab: " + game_url(k));
  }
  screen.find_child("Web_site")->button()->click();
  EXPECT_EQ(platform_->recording_page().calls().back(), "new tab: https://games.corvina.example/");
  screen.find_child("Social")->button()->click();
  EXPECT_EQ(platform_->recording_page().calls().back(),
            "new tab: https://social.corvina.example/corvina.games");
  EXPECT_EQ(screen.find_child("Score")->text()->text, std::to_string(Global::Score));
}

}  // namespace
}  // namespace corvina::screens_test
