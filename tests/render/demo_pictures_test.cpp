// The demo's pictures show what the logic cannot check: the note's paper reaches the close
// button, so the button reads as part of the note and not as a stray mark beside it, and the
// running clock shows its middle gear instead of hiding it under its face.

#include <gtest/gtest.h>

#include <fstream>

#include "corvina_process.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

bool paper(Rgba c) {
  // The inner view's paper ('#dcd0b0' darkening to its edges): light and warm.
  return c.r > 150 && c.g > 130 && c.b > 90 && c.r >= c.b;
}

bool copper(Rgba c) {
  // A gear ('#b8743e'): red well above blue.
  return c.r > 140 && c.g > 80 && c.g < 150 && c.b < 100;
}

class DemoPictures : public ::testing::Test {
 protected:
  // Runs the game's scene with the script lines, then reads the screenshot it took.
  Pixels shoot(const std::string& lines) {
    const fs::path script = folder.path() / "shoot.script";
    const fs::path png = folder.path() / "shot.png";
    std::ofstream(script) << lines << "screenshot " << png.string() << "\n";
    const ProcessOutcome run = run_corvina({"--headless", "--script", script.string(), "--data-dir",
                                            (folder.path() / "data").string()},
                                           {});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return read_png(png);
  }
  TempFolder folder{"corvina-demo-pictures"};
};

TEST_F(DemoPictures, TheNotesCloseButtonSitsOnItsPaper) {
  const Pixels shot = shoot(
      "wait 0.3\ntap Title/Play_Page/New_Game\nwait 0.3\n"
      "tap Bg1/zoom1\ntap zoom_container/zoom1/door3\nwait 0.8\n"
      "tap zoom_container/zoom1/obj15\nwait 1.1\ntap item 15\nwait 0.3\n");
  ASSERT_EQ(shot.width, 800);
  // The close button's centre is canvas (195, 165), screen (595, 75), radius 25: the paper
  // shows just below it and just left of it.
  for (const auto& [x, y] : {std::pair{595, 108}, {560, 75}})
    EXPECT_TRUE(paper(shot.at(x, y))) << "at " << x << ", " << y;
}

TEST_F(DemoPictures, TheRunningClockShowsItsMiddleGear) {
  const Pixels shot = shoot(
      "wait 0.3\ntap Title/Play_Page/New_Game\nwait 0.3\n"
      "set flag hit_arr 10\nset flag hit_arr 11\nset flag hit_arr 12\nframes 2\n"
      "tap inventory/right_arw\nwait 1.5\n");
  ASSERT_EQ(shot.width, 800);
  // The clock stands at canvas (157, 120), screen (557, 120); its middle peg is at its centre.
  // Its gears show at the three pegs, 65 apart, a tooth's width right of each centre.
  for (const int x : {557 - 65 + 10, 557 + 10, 557 + 65 + 10})
    EXPECT_TRUE(copper(shot.at(x, 120))) << "at " << x << ", 120";
}

}  // namespace
}  // namespace corvina::testing
