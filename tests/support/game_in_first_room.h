#pragma once
// The game's own scene on the headless platform, a new game just started in its first room: the
// base of the tests that look at the game as a player meets it. `Base` is the GoogleTest fixture
// kind (::testing::Test, or TestWithParam<T> for a table of cases).

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::test_support {

template <class Base>
class GameInFirstRoom : public Base {
 protected:
  explicit GameInFirstRoom(const std::string& folder) : folder_(folder) {
    Global::reset_world_state();
    scene_ = load_scene(default_scene_path(), platform_, game_behaviours());
  }
  ~GameInFirstRoom() override {
    scene_.reset();
    Global::reset_world_state();
  }
  /// Begins the scene and starts a new game from the title; a fixture that draws calls it once
  /// its renderer is there.
  void start_new_game() {
    scene_->begin();
    frames(3);
    scene_->root().find("Title/Play_Page/New_Game")->button()->click();
    frames(30);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  }

  TempFolder folder_;
  HeadlessPlatform platform_{PlatformKind::desktop, folder_.path(), 1};
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::test_support
