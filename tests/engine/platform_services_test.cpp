// The phone's and the page's services as the headless backend fills them in: each platform has
// simulations of its own, which log to it alone, and a test's grabber stands in for the
// simulated one only while it is set.

#include <gtest/gtest.h>

#include "engine/ads_toolkit/ads_toolkit.h"
#include "engine/screen_capture/screen_grabber.h"
#include "engine/web_ad_kit/web_ad_kit.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {
namespace {

class PlatformServices : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"corvina-services"};
  HeadlessPlatform first{PlatformKind::android, folder.path() / "first", 1};
  HeadlessPlatform second{PlatformKind::android, folder.path() / "second", 1};
};

TEST_F(PlatformServices, EachPlatformsSimulationsAreItsOwn) {
  first.ads_toolkit().request_rating();
  first.screen_grabber().request(4, 3);
  first.web_ad_kit().show_ad();

  EXPECT_EQ(first.simulated().ads_toolkit.rating_requests(), 1);
  EXPECT_EQ(first.simulated().screen_grabber.requests(), 1);
  EXPECT_EQ(first.simulated().web_ad_kit.requests(), 1);
  EXPECT_EQ(first.log_lines_with("ads toolkit: rating request").size(), 1u);
  EXPECT_EQ(first.log_lines_with("screen capture: 4 x 3 requested").size(), 1u);
  EXPECT_EQ(first.log_lines_with("web ad kit: show ad").size(), 1u);

  EXPECT_EQ(second.simulated().ads_toolkit.rating_requests(), 0);
  EXPECT_EQ(second.simulated().screen_grabber.requests(), 0);
  EXPECT_EQ(second.simulated().web_ad_kit.requests(), 0);
  EXPECT_TRUE(second.log_lines().empty());
}

// Answers every request at once with a picture 1 pixel square.
class OnePixelGrabber final : public ScreenGrabber {
 public:
  int request(int, int) override { return ++asked; }
  State poll(int, CapturedPicture& out) override {
    out.width = out.height = 1;
    return State::done;
  }
  bool write_png(const CapturedPicture&, const std::filesystem::path&, std::string&) override {
    return false;
  }
  int asked = 0;
};

TEST_F(PlatformServices, AGrabberStandsInForTheSimulationWhileItIsSet) {
  OnePixelGrabber grabber;
  first.set_screen_grabber(&grabber);
  first.screen_grabber().request(4, 3);
  first.set_screen_grabber(nullptr);
  first.screen_grabber().request(4, 3);

  EXPECT_EQ(grabber.asked, 1);
  EXPECT_EQ(first.simulated().screen_grabber.requests(), 1);
}

}  // namespace
}  // namespace corvina::testing
