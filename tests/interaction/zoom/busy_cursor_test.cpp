// While input is closed the pointer shows Custom_Script's busy cursor, so that a tap the game
// would drop (during an item's flight into the bar, a room change, a solved puzzle closing) is
// never a silent loss; when input opens the normal pointer comes back.

#include <gtest/gtest.h>

#include <functional>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "zoom_test_support.h"

namespace corvina::zoom_test {
namespace {

Texture busy_picture() {
  Texture t;
  t.path = "busy.png";
  t.full_path = "/busy.png";
  return t;
}

struct Closing {
  const char* name;
  std::function<void()> close;
  std::function<void()> open;
};

class BusyCursor : public ::testing::TestWithParam<Closing> {};

TEST_P(BusyCursor, ShowsWhileInputIsClosedAndGivesBackTheNormalPointer) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  Custom_Script& cursors = *Global::find(w.scene().root())->Custom_Script;
  cursors.busy_cursor = busy_picture();
  w.move_onto("Bg1/zoom4");
  ASSERT_EQ(w.platform().cursor(), cursors.cursor_arr[1]);

  GetParam().close();
  w.frames(1);
  EXPECT_EQ(w.platform().cursor(), busy_picture());
  const int changes = w.platform().cursor_changes;
  w.frames(5);
  EXPECT_EQ(w.platform().cursor_changes, changes) << "set once, not every frame";

  GetParam().open();
  w.frames(1);
  EXPECT_EQ(w.platform().cursor(), cursors.cursor_arr[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Each, BusyCursor,
    ::testing::Values(Closing{"InputGateClosed", [] { Global::mouse_enabled = false; },
                              [] { Global::mouse_enabled = true; }},
                      Closing{"ItemFlyingIntoTheBar", [] { Global::tween_val = 12; },
                              [] { Global::tween_val = 0; }}),
    [](const ::testing::TestParamInfo<Closing>& p) { return std::string(p.param.name); });

TEST(BusyCursorNone, WithoutABusyCursorThePointerStaysAsItIs) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  const Custom_Script& cursors = *Global::find(w.scene().root())->Custom_Script;
  w.move_onto("Bg1/zoom4");
  const int changes = w.platform().cursor_changes;
  Global::mouse_enabled = false;
  w.frames(2);
  Global::mouse_enabled = true;
  w.frames(2);
  EXPECT_EQ(w.platform().cursor(), cursors.cursor_arr[1]);
  EXPECT_EQ(w.platform().cursor_changes, changes);
}

}  // namespace
}  // namespace corvina::zoom_test
