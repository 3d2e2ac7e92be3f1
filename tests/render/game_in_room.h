#pragma once
// The game's own scene drawn off screen, a new game just started in its first room: the base of
// the pixel tests that look at the game as a player sees it. `Base` is the GoogleTest fixture
// kind (::testing::Test, or TestWithParam<T> for a table of cases).

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "core/global.h"
#include "platform/headless/script_runner.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "render_fixture.h"

namespace corvina::testing {

template <class Base>
class GameInRoom : public Base {
 protected:
  explicit GameInRoom(const std::string& folder) : folder_(folder) {
    Global::reset_world_state();
    scene_ = load_scene(default_scene_path(), platform_, game_behaviours());
    canvas_ = std::make_unique<OffscreenCanvas>(Vec2{800, 480});
    renderer_ = std::make_unique<SceneRenderer>(
        canvas_->renderer(), [this](std::string_view line) { platform_.log_warning(line); });
    scene_->begin();
    frames(3);
    scene_->root().find("Title/Play_Page/New_Game")->button()->click();
    frames(30);
  }
  ~GameInRoom() override {
    scene_.reset();
    Global::reset_world_state();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  }
  Pixels draw() {
    renderer_->draw(*scene_);
    return read_output(canvas_->renderer());
  }

  TempFolder folder_;
  HeadlessPlatform platform_{PlatformKind::desktop, folder_.path(), 1};
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<OffscreenCanvas> canvas_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace corvina::testing
