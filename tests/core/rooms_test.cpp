// Room navigation: each room points the arrows, marks its clues once, and one room change runs
// at a time.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Bgmove.h"
#include "core/seen_list.h"
#include "core_fixture.h"
#include "engine/scene_loader.h"

namespace corvina::core_test {
namespace {

using Rooms = CoreTest;

struct ArrowCase {
  const char* name;
  int room;
  bool left_on;
  float left_angle;
  bool right_on;
  float right_angle;
  int left_target, right_target;
};

class ArrowsPerRoom : public CoreTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowsPerRoom, ShowOnlyTheWaysOutAtTheRoomsAngles) {
  launch();
  run("tap Title/Play_Page/New_Game\n");
  const ArrowCase& c = GetParam();
  Node& left = node("inventory/left_arw");
  Node& right = node("inventory/right_arw");
  // Something turned and squeezed the arrows meanwhile; the room sets them up again.
  left.set_local_rotation({0, 0, 33});
  right.set_local_scale({0.5f, 0.5f, 1});
  node("Bg1").set_active(false);
  Global::current_bg = c.room;
  node("Bg" + std::to_string(c.room)).set_active(true);
  EXPECT_EQ(left.active_self(), c.left_on);
  EXPECT_EQ(right.active_self(), c.right_on);
  if (c.left_on) {
    EXPECT_EQ(left.local_rotation(), (Vec3{0, 0, c.left_angle}));
  }
  if (c.right_on) {
    EXPECT_EQ(right.local_rotation(), (Vec3{0, 0, c.right_angle}));
  }
  EXPECT_EQ(left.local_scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(right.local_scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Global::left_bg_num, c.left_target);
  EXPECT_EQ(Global::right_bg_num, c.right_target);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, ArrowsPerRoom,
    ::testing::Values(ArrowCase{"OnlyRightFromTheFirst", 1, false, 0, true, 0, 0, 2},
                      ArrowCase{"BothWithATurnedLeft", 2, true, 90, true, 0, 1, 4},
                      ArrowCase{"OnlyLeftAtTheDefaultAngle", 3, true, 180, false, 0, 2, 0}),
    CaseName());

TEST_F(Rooms, ArrowsWalkTheRoomsAndTheHatchLeadsByItsName) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "expect active Bg1\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "expect world current_bg 2\n"
      "expect inactive Bg1\n"
      "expect active Bg2\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "expect active Bg4\n"
      "tap inventory/left_arw\n"
      "wait 0.2\n"
      "expect active Bg2\n"
      "tap Bg2/go_3\n"
      "wait 0.2\n"
      "expect world current_bg 3\n"
      "expect active Bg3\n"
      "expect inactive Bg2\n"
      "expect inactive inventory/right_arw\n");
  EXPECT_EQ(platform().recording_audio().players().at(1).plays, 4) << "Bgmove_snd per change";
}

TEST_F(Rooms, ArrowsDrawAboveTheRoomOtherRoomChangeNodesKeepTheirOrder) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n");
  EXPECT_EQ(node("inventory/left_arw").sprite()->sorting_order, 301);
  EXPECT_EQ(node("inventory/right_arw").sprite()->sorting_order, 301);
  EXPECT_EQ(node("Bg2/go_3").sprite()->sorting_order, 1);
}

TEST_F(Rooms, ASecondPressWithinATenthOfASecondIsIgnored) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "expect world current_bg 2\n"
      "expect world mouse_enabled false\n"
      "tap inventory/right_arw\n"
      "frames 2\n"
      "expect world current_bg 2\n"
      "wait 0.1\n"
      "expect world mouse_enabled true\n"
      "tap inventory/right_arw\n"
      "expect world current_bg 4\n");
}

TEST_F(Rooms, ReleaseAwayFromTheArrowStillChangesTheRoom) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "press inventory/right_arw\n"
      "move Bg2/go_3\n"
      "release\n"
      "expect world current_bg 4\n");
}

TEST_F(Rooms, PressSqueezesTheArrowButNotANodeUnderANumberLock) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "press inventory/right_arw\n"
      "wait 0.2\n");
  EXPECT_NEAR(node("inventory/right_arw").local_scale().x, 0.9f, 1e-4f);
  run("release\nwait 0.2\n");
  EXPECT_EQ(Global::current_bg, 4);
  EXPECT_EQ(node("inventory/right_arw").local_scale(), (Vec3{1, 1, 1}));

  run("tap inventory/left_arw\n"
      "wait 0.2\n"
      "press Bg2/lock/go_1\n"
      "wait 0.2\n");
  EXPECT_EQ(node("Bg2/lock/go_1").local_scale(), (Vec3{1, 1, 1}));
  run("release\n"
      "wait 0.2\n"
      "expect world current_bg 1\n"
      "expect active Bg1\n");
}

TEST_F(Rooms, SeenListIsMarkedOnceWithOneSavePerNumber) {
  launch(PlatformKind::web);
  auto syncs = [&] {
    int n = 0;
    for (const auto& c : platform().recording_page().calls()) n += c == "SyncFiles";
    return n;
  };
  run("tap Title/Play_Page/New_Game\n");
  const int before = syncs();
  run("tap inventory/right_arw\n"
      "wait 0.2\n"
      "expect flag seen_arr 2\n"
      "expect flag seen_arr 5\n"
      "expect no-flag seen_arr 3\n"
      "expect saved-flag seen_arr 5\n");
  EXPECT_EQ(syncs() - before, 2);
  run("tap inventory/left_arw\n"
      "wait 0.2\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "expect active Bg2\n");
  EXPECT_EQ(syncs() - before, 2) << "the second visit marks nothing";
}

TEST_F(Rooms, ArrowsComeBackAsTheRoomDefinesThemWhenAViewCloses) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n");
  // A close-up covers the room and hides an arrow; closing it shows the room again.
  node("Bg2").set_active(false);
  node("inventory/left_arw").set_active(false);
  node("inventory/right_arw").set_local_rotation({0, 0, 45});
  frames(2);
  node("Bg2").set_active(true);
  EXPECT_TRUE(node("inventory/left_arw").active_self());
  EXPECT_EQ(node("inventory/left_arw").local_rotation(), (Vec3{0, 0, 90}));
  EXPECT_EQ(node("inventory/right_arw").local_rotation(), (Vec3{0, 0, 0}));
}

TEST_F(Rooms, TheRoomOnShowAsksForAScreenCaptureEveryFrame) {
  launch();
  auto& capture = *node("capture").behaviour<FakeCapture>();
  frames(5);
  EXPECT_EQ(capture.captures, 0) << "no room on show under the title";
  run("tap Title/Play_Page/New_Game\n");
  const int before = capture.captures;
  frames(10);
  EXPECT_EQ(capture.captures - before, 10);
}

TEST_F(Rooms, ANodeWithoutARoomNumberIsLoggedAndChangesNothing) {
  launch();
  EXPECT_EQ(log_lines_with("'Canvas/Bg2/sign' carries no room number").size(), 0u)
      << "its room has not been shown yet";
  run("tap Title/Play_Page/New_Game\n"
      "tap inventory/right_arw\n"
      "wait 0.2\n"
      "tap Bg2/sign\n"
      "wait 0.2\n"
      "expect world current_bg 2\n"
      "expect active Bg2\n"
      "expect world mouse_enabled true\n");
  EXPECT_EQ(log_lines_with("'Canvas/Bg2/sign' carries no room number").size(), 1u);
  EXPECT_EQ(Bgmove::press_state(), 0);
  run("tap Bg2/go_3\n"
      "expect world current_bg 3\n");
}

TEST_F(Rooms, APressWhoseReleaseFindsTheGateClosedEndsWithoutLockingTheArrows) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "press inventory/right_arw\n"
      "wait 0.2\n");
  EXPECT_EQ(Bgmove::press_state(), 1);
  Global::mouse_enabled = false;  // Another action closed the gate meanwhile.
  run("release\n"
      "wait 0.2\n"
      "expect world current_bg 1\n"
      "expect active Bg1\n");
  EXPECT_EQ(Bgmove::press_state(), 0);
  EXPECT_EQ(node("inventory/right_arw").local_scale(), (Vec3{1, 1, 1}));
  Global::mouse_enabled = true;
  run("tap inventory/right_arw\n"
      "expect world current_bg 2\n");
}

struct SeenCase {
  const char* name;
  const char* text;
  std::vector<int> numbers;
};

class SeenListText : public ::testing::TestWithParam<SeenCase> {};

TEST_P(SeenListText, ReadsNumbersOrRefuses) {
  const auto list = SeenList::parse(GetParam().text);
  if (GetParam().numbers.empty() && std::string(GetParam().text) != "") {
    EXPECT_FALSE(list.has_value());
  } else {
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->numbers, GetParam().numbers);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SeenListText,
    ::testing::Values(SeenCase{"Empty", "", {}}, SeenCase{"One", "7", {7}},
                      SeenCase{"SpaceAfterComma", "2, 5", {2, 5}},
                      SeenCase{"SpacesAround", " 3 ,4 ", {3, 4}},
                      SeenCase{"LastFlag", "104", {104}}, SeenCase{"Zero", "0", {}},
                      SeenCase{"PastTheEnd", "2,105", {}}, SeenCase{"Word", "2,five", {}},
                      SeenCase{"EmptyPiece", "2,,5", {}}, SeenCase{"TrailingComma", "2,", {}},
                      SeenCase{"Negative", "-3", {}}),
    CaseName());

TEST_F(Rooms, ASceneWithABadSeenListIsRefusedNamingNodeAndField) {
  try {
    launch_text(R"({"format": 1, "root": {"name": "Canvas",
        "behaviours": [{"type": "Global", "fields": {"Canvas": "."}}],
        "children": [{"name": "Bg1", "behaviours": [{"type": "Bg_Enter", "fields": {"seen_true": "3,x"}}]}]}})");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Bg1"), std::string::npos) << message;
    EXPECT_NE(message.find("seen_true"), std::string::npos) << message;
    EXPECT_NE(message.find("'x'"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace corvina::core_test
