// The desktop loop's pacing: after each present it waits out what is left of the display's
// refresh period, by the time it measured, whatever the renderer says about vsync.

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/frame_pacer.h"

namespace corvina {
namespace {

struct PacingCase {
  const char* name;
  int refresh_rate;
  double elapsed;  // seconds from the end of the previous wait to the end of the present
  int wait_ms;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
  *out << c.name;
}

class FramePacerTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacerTest, WaitsOutTheRestOfTheRefreshPeriod) {
  const PacingCase& c = GetParam();
  EXPECT_EQ(FramePacer(c.refresh_rate).wait_ms(c.elapsed), c.wait_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePacerTest,
    ::testing::Values(
        // A present that waited for the refresh has used up the period.
        PacingCase{"VsyncThatWaits", 60, 0.0167, 0},
        // One that returned at once (GL without acceleration) leaves most of it.
        PacingCase{"VsyncThatDoesNotWait", 60, 0.002, 15},
        PacingCase{"FrameSlowerThanTheDisplay", 60, 0.025, 0},
        PacingCase{"UnknownRefreshRateCountsAs60", 0, 0.0067, 10},
        PacingCase{"FastDisplayThatWaits", 144, 0.0069, 0},
        PacingCase{"FastDisplayThatDoesNotWait", 144, 0.001, 6},
        PacingCase{"ShortfallUnderAMillisecond", 60, 0.0160, 0}),
    [](const ::testing::TestParamInfo<PacingCase>& frame) {
      return std::string(frame.param.name);
    });

TEST(FramePacer, ThePeriodIsOneRefresh) {
  EXPECT_DOUBLE_EQ(FramePacer(50).period(), 0.02);
  EXPECT_DOUBLE_EQ(FramePacer(0).period(), 1.0 / 60);
}

}  // namespace
}  // namespace corvina
