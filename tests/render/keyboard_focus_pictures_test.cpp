// The keyboard focus shows in a style of its own: a double magenta frame round the focused
// thing, clear of the highlight's plain frame on the box's edge, so the player sees where
// Enter will act whether Space is held or not.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "corvina_process.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

bool magenta(Rgba c) {
  return c.r > 200 && c.g < 130 && c.b > 150;
}

bool yellow(Rgba c) {
  return c.r > 200 && c.g > 170 && c.b < 110;
}

// How many separate runs of matching pixels a line from (x0, y0) to (x1, y1) crosses.
template <class Match>
int runs(const Pixels& shot, int x0, int y0, int x1, int y1, Match match) {
  int count = 0;
  bool inside = false;
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / steps;
    const int y = y0 + (y1 - y0) * i / steps;
    const bool m = match(shot.at(x, y));
    if (m && !inside) ++count;
    inside = m;
  }
  return count;
}

class KeyboardFocusPictures : public ::testing::Test {
 protected:
  // Runs the lines in the hall (on the title with in_game false), then reads the screenshot.
  Pixels shoot(const std::string& lines, bool in_game = true) {
    const fs::path script = folder.path() / "shoot.script";
    const fs::path png = folder.path() / "shot.png";
    std::ofstream(script) << "wait 0.3\n"
                          << (in_game ? "tap Title/Play_Page/New_Game\nwait 0.3\n" : "") << lines
                          << "screenshot " << png.string() << "\n";
    const ProcessOutcome run = run_corvina({"--headless", "--script", script.string(), "--data-dir",
                                            (folder.path() / "data").string()},
                                           {});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return read_png(png);
  }
  TempFolder folder{"corvina-focus-pictures"};
};

// The hall's cabinet stands at screen (200, 280), its box 140 by 160: lines out from inside it
// across its left and top edges cross the frame's rings.
constexpr int kCabinetX = 200, kCabinetY = 280;

TEST_F(KeyboardFocusPictures, TheFocusIsADoubleFrameOnlyWhileFocused) {
  const Pixels none = shoot("");
  ASSERT_EQ(none.width, 800);
  EXPECT_EQ(runs(none, kCabinetX - 60, kCabinetY, kCabinetX - 110, kCabinetY, magenta), 0);

  const Pixels focused = shoot("tab-to Bg1/zoom1\n");
  ASSERT_EQ(focused.width, 800);
  EXPECT_EQ(runs(focused, kCabinetX - 60, kCabinetY, kCabinetX - 110, kCabinetY, magenta), 2);
  EXPECT_EQ(runs(focused, kCabinetX, kCabinetY - 70, kCabinetX, kCabinetY - 120, magenta), 2);
}

TEST_F(KeyboardFocusPictures, TheFocusStaysClearOfTheHighlightsFrame) {
  const Pixels shot = shoot("tab-to Bg1/zoom1\nkey hold highlight\n");
  ASSERT_EQ(shot.width, 800);
  // Outwards from inside the box: the highlight's yellow edge first, then the focus's rings.
  EXPECT_EQ(runs(shot, kCabinetX - 60, kCabinetY, kCabinetX - 110, kCabinetY, yellow), 1);
  EXPECT_EQ(runs(shot, kCabinetX - 60, kCabinetY, kCabinetX - 110, kCabinetY, magenta), 2);
}

TEST_F(KeyboardFocusPictures, TheFocusShowsOverTheTitle) {
  // The title's "Instructions" stands at screen (400, 360), 220 by 50; the title itself is
  // drawn above the rooms and the highlight.
  const Pixels shot = shoot("tab-to Title/Play_Page/Instructions\n", /*in_game=*/false);
  ASSERT_EQ(shot.width, 800);
  EXPECT_EQ(runs(shot, 400, 345, 400, 300, magenta), 2);
  EXPECT_EQ(runs(shot, 300, 360, 260, 360, magenta), 2);
}

}  // namespace
}  // namespace corvina::testing
