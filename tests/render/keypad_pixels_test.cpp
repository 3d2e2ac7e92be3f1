// The keypad box as a player sees it, drawn off screen from the game's own scene: its display
// shows the keys pressed, and a wrong code shows the refusal bar. The lock's own tests see the
// display's text; only the picture shows that it is drawn over the box, in letters that stand
// out from it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "engine/node.h"
#include "engine/script_runner.h"
#include "game_in_room.h"

namespace corvina::testing {
namespace {

class KeypadPixels : public GameInRoom<::testing::Test> {
 protected:
  KeypadPixels() : GameInRoom("corvina-keypad-pixels") {}

  void run(const std::string& lines) {
    ScriptRunner runner(*scene_, platform_);
    add_game_script_commands(runner);
    std::istringstream text(lines);
    std::ostringstream errors;
    ASSERT_EQ(runner.run(text, "keypad", errors), ScriptRunner::kPassed) << errors.str();
  }
  void open_keypad_box() {
    run("set flag hit_arr 7\nset flag hit_arr 9\nset flag seen_arr 17\nframes 2\n"
        "tap inventory/right_arw\nwait 0.2\ntap inventory/right_arw\nwait 0.2\n"
        "tap Bg4/go_5\nwait 0.2\ntap Bg5/zoom17\nwait 0.2\n");
  }
  void press(const std::string& key) {
    run("tap zoom_container/zoom17/lock/" + key + "\nwait 0.25\n");
  }

  // The display sits at canvas (-50, 132): on screen from x 245 to 455, y 90 to 126. Its letters
  // are light green on near black; the "_" of a key to come lies below y 116.
  static int lit_digits(const Pixels& p) {
    int lit = 0;
    for (int y = 92; y < 116; ++y)
      for (int x = 245; x < 455; ++x) {
        const Rgba c = p.at(x, y);
        if (c.g > 170 && c.r < 200 && c.g > c.b + 40) ++lit;
      }
    return lit;
  }
  // A spot of the refusal bar (canvas (-50, -140), 440 wide) left of its words.
  static Rgba refusal_spot(const Pixels& p) { return p.at(160, 380); }
  static bool dark_red(Rgba c) { return c.r > 60 && c.r > 3 * c.g && c.r > 3 * c.b; }
};

TEST_F(KeypadPixels, TheDisplayShowsThePressedKeysAndAWrongCodeTheRefusal) {
  open_keypad_box();
  ASSERT_TRUE(scene_->root().find("zoom_container/zoom17")->active_in_hierarchy());
  const Pixels empty = draw();
  EXPECT_EQ(lit_digits(empty), 0) << "only the marks of keys to come";
  EXPECT_FALSE(dark_red(refusal_spot(empty)));

  press("k4");
  press("k1");
  const Pixels two = draw();
  EXPECT_GT(lit_digits(two), 40) << "the two keys pressed show";

  press("k3");
  press("k3");
  const Pixels refused = draw();
  EXPECT_EQ(lit_digits(refused), 0) << "the display empties for the next code";
  EXPECT_TRUE(dark_red(refusal_spot(refused)))
      << "found " << ::testing::PrintToString(refusal_spot(refused));
}

}  // namespace
}  // namespace corvina::testing
