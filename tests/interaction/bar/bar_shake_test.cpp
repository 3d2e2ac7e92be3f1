// The screen shake moves the controller's node, and so everything on screen, for half a
// second. The bar's scrolling and its return to rest work in the bar's own frame, so a shake
// neither shifts where the bar ends up nor changes whether it may scroll; and a shake started
// during another one still ends with the screen where it belongs.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bar_fixture.h"
#include "interaction/bar_layout.h"

namespace corvina::testing {
namespace {

void hold(std::initializer_list<int> items) {
  for (int item : items) Global::inv_arr.add(item);
}

struct ShakeScrollCase {
  const char* name;
  float into_shake;  // seconds between the shake and the scroll press
  bool down_first;   // scroll up needs a scrolled bar first
};

void PrintTo(const ShakeScrollCase& c, std::ostream* os) {
  *os << c.name;
}

class BarScrollDuringShake : public ::testing::TestWithParam<ShakeScrollCase> {};

TEST_P(BarScrollDuringShake, EndsWholeStepsFromRest) {
  const ShakeScrollCase& c = GetParam();
  BarScene bar;
  hold({21, 22, 23, 24, 25, 26});
  bar.enter_room();
  int want = 0;
  if (!c.down_first) {
    bar.global().down_arw_fun();
    bar.wait(0.7f);
    want = 1;
  }
  const Vec3 home = bar.global().node().local_position();
  bar.global().shake_effect();
  bar.wait(c.into_shake);
  if (c.down_first) {
    bar.global().down_arw_fun();
    ++want;
  } else {
    bar.global().up_arw_fun();
    --want;
  }
  EXPECT_FALSE(Global::i_box_move) << "the scroll was refused";
  bar.wait(1.0f);
  EXPECT_EQ(bar_scroll_steps(bar.global()), want);
  EXPECT_EQ(bar.layout_faults(), "");
  const Vec3 now = bar.global().node().local_position();
  EXPECT_NEAR(now.x, home.x, 1e-6f);
  EXPECT_NEAR(now.y, home.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Moments, BarScrollDuringShake,
                         ::testing::Values(ShakeScrollCase{"down_at_the_start", 0.0f, true},
                                           ShakeScrollCase{"down_a_fifth_in", 0.2f, true},
                                           ShakeScrollCase{"down_near_the_end", 0.4f, true},
                                           ShakeScrollCase{"up_a_fifth_in", 0.2f, false},
                                           ShakeScrollCase{"up_near_the_end", 0.45f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// At rest the newest slot stands just below the up button's limit; a shake lifting the screen
// must not make it look scrolled.
TEST(BarShake, UpAtRestIsRefusedInEveryFrameOfAShake) {
  BarScene bar;
  hold({21, 22, 23, 24, 25, 26});
  bar.enter_room();
  bar.global().shake_effect();
  for (int frame = 0; frame < 32; ++frame) {
    bar.global().up_arw_fun();
    ASSERT_TRUE(Global::i_box_move) << "the bar scrolled up in frame " << frame;
    bar.frames(1);
  }
  bar.wait(1.0f);
  EXPECT_EQ(bar_scroll_steps(bar.global()), 0);
}

TEST(BarShake, CollectDuringShakeBringsAScrolledBarToRest) {
  BarScene bar;
  hold({21, 22, 23, 24, 25, 26});
  bar.enter_room();
  bar.global().down_arw_fun();
  bar.wait(0.7f);
  ASSERT_EQ(bar_scroll_steps(bar.global()), 1);
  bar.global().shake_effect();
  bar.wait(0.15f);
  bar.tap(bar.node("Bg1/obj30"));
  ASSERT_TRUE(Global::obj_arr[30]);
  bar.wait(1.2f);
  EXPECT_EQ(bar_scroll_steps(bar.global()), 0);
  EXPECT_EQ(bar.layout_faults(), "");
}

struct SecondShakeCase {
  const char* name;
  float between;  // seconds between the two shakes
};

void PrintTo(const SecondShakeCase& c, std::ostream* os) {
  *os << c.name;
}

class BarShakeTwice : public ::testing::TestWithParam<SecondShakeCase> {};

TEST_P(BarShakeTwice, ScreenEndsAtItsHome) {
  BarScene bar;
  bar.enter_room();
  Node& screen = bar.global().node();
  const Vec3 home = screen.local_position();
  bar.global().shake_effect();
  bar.wait(GetParam().between);
  bar.global().shake_effect();
  bar.wait(0.3f);
  bar.global().shake_effect();
  bar.wait(0.7f);
  const Vec3 now = screen.local_position();
  EXPECT_NEAR(now.x, home.x, 1e-6f);
  EXPECT_NEAR(now.y, home.y, 1e-6f);
  EXPECT_NEAR(now.z, home.z, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, BarShakeTwice,
                         ::testing::Values(SecondShakeCase{"same_frame", 0.0f},
                                           SecondShakeCase{"a_tenth_in", 0.1f},
                                           SecondShakeCase{"a_fifth_in", 0.2f},
                                           SecondShakeCase{"after_the_end", 0.6f}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace corvina::testing
