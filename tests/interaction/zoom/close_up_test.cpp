// A close-up closes the same whoever closes it: the close button or the puzzle solved in it.
// Both used to close it on their own, and differently: after a solve the inner views' backdrop
// stayed on, and the view stayed marked open until the caller cleared it, so the controller
// showed the close button again on the next frame.

#include <gtest/gtest.h>

#include "core/global.h"
#include "interaction/Zoom_Touch.h"
#include "zoom_test_support.h"

namespace corvina::zoom_test {
namespace {

using zoom_test::PrintTo;

enum class Closer { close_button, solved_puzzle };

struct CloserCase {
  const char* name;
  Closer closer;
};

class CloseUpClose : public ::testing::TestWithParam<CloserCase> {};

TEST_P(CloseUpClose, ShowsTheRoomAndNothingOfTheView) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  w.tap("Bg1/zoom4");
  ASSERT_TRUE(w.active("zoom_container/zoom4"));
  // Whatever left the inner views' backdrop on, closing the close-up takes it off.
  w.node("zoom_container/ibg").set_active(true);

  if (GetParam().closer == Closer::close_button)
    w.tap("zoom_container/zoom_close");
  else
    Global::find(w.scene().root())->Zoom_Touch->hide_show_fun();
  w.frames(1);

  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(w.active("Bg1"));
  for (const char* part : {"zoom4", "bg", "zoom_close", "ibg"})
    EXPECT_FALSE(w.active(std::string("zoom_container/") + part)) << part;
}

INSTANTIATE_TEST_SUITE_P(Closers, CloseUpClose,
                         ::testing::Values(CloserCase{"CloseButton", Closer::close_button},
                                           CloserCase{"SolvedPuzzle", Closer::solved_puzzle}),
                         CaseName());

}  // namespace
}  // namespace corvina::zoom_test
