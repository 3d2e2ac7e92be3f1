#pragma once
// The game's own scene drawn off screen, a new game just started in its first room: the base of
// the pixel tests that look at the game as a player sees it. `Base` is the GoogleTest fixture
// kind (::testing::Test, or TestWithParam<T> for a table of cases).

#include <memory>
#include <string>

#include "render_fixture.h"
#include "tests/support/game_in_first_room.h"

namespace corvina::testing {

template <class Base>
class GameInRoom : public test_support::GameInFirstRoom<Base> {
 protected:
  explicit GameInRoom(const std::string& folder) : test_support::GameInFirstRoom<Base>(folder) {
    canvas_ = std::make_unique<OffscreenCanvas>(Vec2{800, 480});
    renderer_ = std::make_unique<SceneRenderer>(
        canvas_->renderer(), [this](std::string_view line) { this->platform_.log_warning(line); });
    this->start_new_game();
  }
  Pixels draw() {
    renderer_->draw(*this->scene_);
    return read_output(canvas_->renderer());
  }

  std::unique_ptr<OffscreenCanvas> canvas_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace corvina::testing
