// The live screen capture: each frame of the room on show asks for one, its end fits the
// picture to the container and sets Global::ss_scale, and the notification holds no handler
// once a capture has ended, whether the captures end at once, late or not at all.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/global.h"
#include "engine/screen_capture/screen_grabber.h"
#include "phone_fixture.h"

namespace corvina::screens_test {
namespace {

using ScreenCaptureTest = PhoneScreensTest;

/// A grabber whose pictures have the heights a test lists, one per request, in order.
class HeightsGrabber final : public ScreenGrabber {
 public:
  std::deque<int> heights;
  int requests = 0;
  int request(int width, int) override {
    ++requests;
    asked_.push_back(width);
    return requests;
  }
  State poll(int, CapturedPicture& out) override {
    out.width = asked_.front();
    asked_.pop_front();
    out.height = heights.front();
    heights.pop_front();
    return State::done;
  }
  bool write_png(const CapturedPicture&, const std::filesystem::path&, std::string&) override {
    return false;
  }

 private:
  std::deque<int> asked_;
};

TEST_F(ScreenCaptureTest, TheRoomOnShowCapturesEveryFrameAndFitsTheFirstActiveResolution) {
  launch();
  EXPECT_EQ(grabber().requests(), 0) << "no room is on show";
  node("Bg1").set_active(true);
  frames(30);
  EXPECT_EQ(grabber().requests(), 2 * 30) << "both resolutions, once a frame";
  EXPECT_FLOAT_EQ(Global::ss_scale, 240.0f / 160.0f);
  const Vec3 scale = node("ScreenShot/capture").local_scale();
  EXPECT_FLOAT_EQ(scale.x, 1.5f);
  EXPECT_FLOAT_EQ(scale.y, 1.5f);
  EXPECT_FLOAT_EQ(scale.z, 1.5f);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
  EXPECT_EQ(capture().pending_requests(), 0);
}

TEST_F(ScreenCaptureTest, SsScaleFollowsTheLatestFinishedCapture) {
  HeightsGrabber heights;
  use_grabber(&heights);
  launch();
  // Each capture asks for both resolutions; the second (200 wide) is the first active one.
  heights.heights = {320, 160, 320, 480, 320, 120, 320, 240};
  const std::vector<float> expected = {1.5f, 0.5f, 2.0f, 1.0f};
  node("Bg1").set_active(true);
  for (float s : expected) {
    frames(1);
    EXPECT_FLOAT_EQ(Global::ss_scale, s);
    EXPECT_FLOAT_EQ(node("ScreenShot/capture").local_scale().y, s);
  }
  EXPECT_EQ(heights.requests, 8);
}

TEST_F(ScreenCaptureTest, RequestsMadeWhileACaptureIsOnItsWayAllRunOnceWhenItEnds) {
  launch();
  grabber().set_holding(true);
  for (int i = 0; i < 5; ++i) capture().Capture();
  frames(3);
  EXPECT_EQ(grabber().requests(), 2) << "later requests join the capture on its way";
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 5);
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.0f) << "nothing has ended yet";
  grabber().set_holding(false);
  frames(1);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
  EXPECT_EQ(capture().pending_requests(), 0);
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.5f);
}

TEST_F(ScreenCaptureTest, AFailedCaptureEndsAllTheSameAndKeepsTheLatestPicture) {
  launch();
  node("Bg1").set_active(true);
  frames(1);
  ASSERT_FLOAT_EQ(Global::ss_scale, 1.5f);
  Global::ss_scale = 0.75f;  // as if a zoom had read it; a failed capture must not change it
  grabber().set_failing(true);
  frames(4);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0) << "no handler waits for ever";
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.5f) << "the latest good picture is fitted again";
  EXPECT_EQ(log_lines_with("ScreenshotManager on 'Canvas/ScreenShot': the 200 x 160 capture "
                           "failed; its previous picture stays")
                .size(),
            4u);
}

TEST_F(ScreenCaptureTest, AFailureBeforeAnyPictureLeavesSsScaleAlone) {
  launch();
  grabber().set_failing(true);
  node("Bg1").set_active(true);
  frames(3);
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.0f);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
}

TEST_F(ScreenCaptureTest, WithoutAComponentNoCaptureIsMadeAndOneLineSaysSo) {
  std::string text = fixture_text();
  const size_t from = text.find(R"({"type": "ScreenshotManager")");
  const size_t to = text.find(R"({"type": "MyScreenShot")");
  ASSERT_LT(from, to);
  text.erase(from, to - from);
  launch(PlatformKind::android, text);
  node("Bg1").set_active(true);
  frames(5);
  EXPECT_EQ(grabber().requests(), 0);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.0f);
  EXPECT_EQ(log_lines_with("MyScreenShot on 'Canvas/ScreenShot': the scene has no active "
                           "ScreenshotManager")
                .size(),
            1u);
}

TEST_F(ScreenCaptureTest, ADestroyedCaptureTakesItsWaitingHandlersWithIt) {
  launch();
  grabber().set_holding(true);
  capture().Capture();
  capture().Capture();
  ASSERT_EQ(ScreenshotManager::capture_ended_handlers(), 2);
  scene().destroy(node("ScreenShot"));
  frames(1);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
}

TEST_F(ScreenCaptureTest, ResolutionsOfNoPixelsAreLeftOutNamingTheField) {
  std::string text = fixture_text();
  const std::string first = R"({"width": 400, "height": 320, "active": false})";
  ASSERT_NE(text.find(first), std::string::npos);
  text.replace(text.find(first), first.size(), R"({"width": 400, "height": 0})");
  launch(PlatformKind::android, text);
  EXPECT_EQ(log_lines_with("ScreenshotManager on 'Canvas/ScreenShot': resolutions[0] is 400 x 0 "
                           "pixels; left out")
                .size(),
            1u);
  node("Bg1").set_active(true);
  frames(1);
  EXPECT_EQ(grabber().requests(), 1);
  EXPECT_FLOAT_EQ(Global::ss_scale, 1.5f);
}

TEST_F(ScreenCaptureTest, SavingWritesEveryPictureUnderItsFixedNameInTheDataFolder) {
  launch();
  capture().OnSaveCallback();
  EXPECT_TRUE(grabber().written().empty()) << "no picture yet";
  capture().Capture();
  frames(1);
  capture().OnSaveCallback();
  const std::filesystem::path folder = data_folder() / ScreenshotManager::kExportFolder;
  EXPECT_EQ(grabber().written(),
            (std::vector<std::filesystem::path>{folder / "capture1_400x320.png",
                                                folder / "capture2_200x160.png"}));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  capture().OnDiscardCallback();
  EXPECT_EQ(grabber().written().size(), 2u);
}

}  // namespace
}  // namespace corvina::screens_test
