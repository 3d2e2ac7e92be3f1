// The controller's frame loop: the close button of the close-up views, the Android
// interstitial step and the back key.

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/input.h"

namespace corvina::core_test {
namespace {

using FrameLoop = CoreTest;

TEST_F(FrameLoop, CloseButtonShowsExactlyWhileAViewIsOpen) {
  launch();
  Node& close = node("zoom_container/zoom_close");
  EXPECT_FALSE(close.active_self());

  Global::zoom = true;
  frames(1);
  EXPECT_TRUE(close.active_self());
  close.set_active(false);
  close.set_local_scale({3, 3, 3});
  frames(1);
  EXPECT_TRUE(close.active_self()) << "whatever switched it off meanwhile";
  EXPECT_EQ(close.local_scale(), (Vec3{100, 100, 1}));

  Global::zoom = false;
  Global::inner_open = true;
  frames(1);
  EXPECT_TRUE(close.active_self());

  Global::inner_open = false;
  close.set_active(true);
  frames(1);
  EXPECT_FALSE(close.active_self());
}

struct AdStepCase {
  const char* name;
  PlatformKind kind;
  bool ad_ready;
  const char* ad_type;
  int ita, own;
};

class InterstitialStep : public CoreTest, public ::testing::WithParamInterface<AdStepCase> {};

TEST_P(InterstitialStep, RunsOnAndroidOnceTheDecisionIsMade) {
  launch(GetParam().kind, 0);
  Global::ad_ready = GetParam().ad_ready;
  Global::android_ad_type = GetParam().ad_type;
  frames(10);
  EXPECT_EQ(ads().ita_calls, GetParam().ita);
  EXPECT_EQ(ads().own_ita_calls, GetParam().own);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, InterstitialStep,
    ::testing::Values(AdStepCase{"AndroidAdmob", PlatformKind::android, true, "admob", 10, 0},
                      AdStepCase{"AndroidOwn", PlatformKind::android, true, "own", 0, 10},
                      AdStepCase{"AndroidUndecided", PlatformKind::android, false, "admob", 0, 0},
                      AdStepCase{"WebDecided", PlatformKind::web, true, "admob", 0, 0},
                      AdStepCase{"DesktopDecided", PlatformKind::desktop, true, "own", 0, 0}),
    CaseName());

TEST_F(FrameLoop, BackKeyAsksTheAdControllerToQuitOncePerPress) {
  launch(PlatformKind::android);
  frames(5);
  EXPECT_EQ(ads().quit_calls, 0);
  scene().input().push_key(Key::back);
  frames(3);
  EXPECT_EQ(ads().quit_calls, 1);
}

TEST_F(FrameLoop, RunsWithoutAnAdControllerInTheScene) {
  // A scene without EMP_Script: every ad call does nothing and the loop goes on.
  launch_text(R"({"format": 1, "root": {"name": "Canvas",
      "behaviours": [{"type": "Global", "fields": {"Canvas": "."}}],
      "children": [{"name": "Title", "active": false}]}})",
              PlatformKind::android);
  Global::ad_ready = true;
  scene().input().push_key(Key::back);
  frames(3);
  EXPECT_TRUE(node("Title").active_self());
}

}  // namespace
}  // namespace corvina::core_test
