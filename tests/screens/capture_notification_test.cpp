// The screenshot component's capture-ended notification: when a capture ends, the handlers
// present at that moment run in the order they were added; one removed meanwhile by an earlier
// handler is skipped, one added meanwhile waits for the next end, and a handler may remove
// itself while it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ScreenshotManager.h"
#include "tests/engine/engine_fixture.h"

namespace corvina::testing {
namespace {

// A component with no resolution to picture: each capture ends at once.
class CaptureNotificationTest : public ::testing::Test, public EngineTest {
 protected:
  void SetUp() override {
    ScreenshotManager::reset_class_state();
    Node& root = scene.create_node("root", nullptr);
    component = &root.add_behaviour<ScreenshotManager>();
    component->resolutions.clear();
    scene.begin();
  }
  void TearDown() override { ScreenshotManager::reset_class_state(); }

  Scene scene{platform()};
  ScreenshotManager* component = nullptr;
  std::vector<std::string> ran;
};

TEST_F(CaptureNotificationTest, HandlersPresentAtTheEndRunInOrderAndLateOnesWait) {
  int second = 0, fourth = 0;
  ScreenshotManager::add_capture_ended([&] {
    ran.push_back("first");
    if (second) {
      ScreenshotManager::remove_capture_ended(second);  // not yet run: skipped
      second = 0;
      fourth = ScreenshotManager::add_capture_ended([&] { ran.push_back("fourth"); });
    }
  });
  second = ScreenshotManager::add_capture_ended([&] { ran.push_back("second"); });
  ScreenshotManager::add_capture_ended([&] { ran.push_back("third"); });
  component->capture_all();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  ran.clear();
  component->capture_all();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "fourth"}));
  EXPECT_NE(fourth, 0);
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 3);
}

TEST_F(CaptureNotificationTest, AHandlerThatRemovesItselfRunsToItsEndOnce) {
  int key = 0;
  std::string captured = "a text long enough to live on the heap, not in the string itself";
  key = ScreenshotManager::add_capture_ended([&key, &ran = ran, captured] {
    ScreenshotManager::remove_capture_ended(key);
    ran.push_back(captured);  // its own captures are still there after the removal
  });
  component->capture_all();
  component->capture_all();
  EXPECT_EQ(ran, (std::vector<std::string>{captured}));
  EXPECT_EQ(ScreenshotManager::capture_ended_handlers(), 0);
}

}  // namespace
}  // namespace corvina::testing
