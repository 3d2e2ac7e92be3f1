// The game starts, draws and quits on a machine with no display and no sound card, and its
// pictures show what a player would see.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "corvina_paths.h"
#include "corvina_process.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(CORVINA_ASSET_DIR) / "art";

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The first title frame shows the title's backdrop and its new-game button where the scene
// puts them: the backdrop fills the design area, the button (220 x 50) is centred 20 units
// above the middle. Both are compared with the pictures themselves, away from any text.
void expect_title(const Pixels& shot, const std::string& what) {
  ASSERT_EQ(shot.width, 800) << what;
  ASSERT_EQ(shot.height, 480) << what;
  const Pixels backdrop = read_png(kArt / "title_bg.png");
  const Pixels button = read_png(kArt / "button_new.png");
  ASSERT_FALSE(backdrop.empty());
  ASSERT_FALSE(button.empty());
  for (const auto& [x, y] : {std::pair{60, 60}, {700, 420}, {110, 330}})
    EXPECT_TRUE(near(shot.at(x, y), backdrop.at(x, y))) << what << " at " << x << ", " << y;
  // The button's left end: design x 290 + 20, y 195 + 25.
  EXPECT_TRUE(near(shot.at(310, 220), button.at(20, 25))) << what;
  EXPECT_NE(shot.at(310, 220), shot.at(60, 60)) << what << ": the button does not show";
}

struct StartCase {
  const char* name;
  std::vector<std::string> args;
  std::map<std::string, std::string> env;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class GameStartTest : public ::testing::TestWithParam<StartCase> {
 protected:
  TempFolder folder{"corvina-start"};
};

TEST_P(GameStartTest, ScreenshotOfTheFirstFrameShowsTheTitleAndExitsCleanly) {
  const StartCase& c = GetParam();
  const fs::path png = folder.path() / "first frame.png";
  std::vector<std::string> args = c.args;
  for (const std::string& a : {std::string("--screenshot"), png.string(), std::string("--data-dir"),
                               (folder.path() / "data").string()})
    args.push_back(a);
  const ProcessOutcome run = run_corvina(args, {c.env});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // No sound device costs one line of the log and nothing else.
  EXPECT_LE(count(run.output, "audio:"), 1u) << run.output;
  EXPECT_EQ(count(run.output, "Warning:"), 0u) << run.output;
  expect_title(read_png(png), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartTest,
    ::testing::Values(
        StartCase{"offscreen_video_missing_sound_device",
                  {},
                  {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "no_such_device"}}},
        StartCase{"dummy_video_software_renderer",
                  {},
                  {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "no_such_device"}}},
        StartCase{"no_drivers_named", {}, {{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", ""}}},
        StartCase{"headless", {"--headless"}, {{"SDL_VIDEODRIVER", ""}}}),
    case_name<StartCase>);

TEST(GameWindowTest, RunsWithoutSoundDeviceAndQuitsWhenClosed) {
  TempFolder folder("corvina-window");
  const ProcessOutcome run =
      run_corvina({"--data-dir", (folder.path() / "data").string(), "--verbose"},
                  {{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "no_such_device"}}},
                  // Logged once the first frame is on screen and the sound device was tried,
                  // after the start-up wrote the fresh save file.
                  /*stop_after=*/"desktop: audio");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("desktop: video offscreen"), std::string::npos) << run.output;
  EXPECT_EQ(count(run.output, "audio: no sound device"), 1u) << run.output;
  EXPECT_NE(run.output.find("desktop: audio dummy"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(folder.path() / "data" / "corvina_may25.txt")) << run.output;
}

TEST(GameWindowTest, KeepsTheTerminalQuietAndTheLinesInTheLogFile) {
  TempFolder folder("corvina-window");
  const fs::path data = folder.path() / "data";
  const ProcessOutcome run =
      run_corvina({"--data-dir", data.string()},
                  // SDL's own choice of sound driver: without a card, ALSA is asked and fails.
                  {{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", ""}}}, std::nullopt,
                  FileWatch{(data / "corvina.log").string(), "save file not exist"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, "") << "neither our lines nor ALSA's reach the terminal";
  std::ifstream log(data / "corvina.log");
  const std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(text.find("desktop: video offscreen"), std::string::npos) << text;
  EXPECT_NE(text.find("save file not exist"), std::string::npos) << text;
}

TEST(GameWindowTest, HelpPrintsTheUsageAndExitsZero) {
  const ProcessOutcome run = run_corvina({"--help"}, {});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.rfind("usage: corvina", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--verbose"), std::string::npos) << run.output;
}

TEST(GameWindowTest, RefusesToRunAnInvisibleWindowWithoutDisplay) {
  TempFolder folder("corvina-window");
  const ProcessOutcome run =
      run_corvina({"--data-dir", (folder.path() / "data").string()},
                  {{{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "no_such_device"}}});
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
}

class ScreenshotCommandTest : public ::testing::Test {
 protected:
  ProcessOutcome run_script(const std::string& text) {
    const fs::path script = folder.path() / "pictures.script";
    std::ofstream(script) << text;
    return run_corvina({"--headless", "--script", script.string(), "--data-dir",
                        (folder.path() / "data").string()},
                       {{{"SDL_VIDEODRIVER", ""}}});
  }
  TempFolder folder{"corvina-shot"};
};

TEST_F(ScreenshotCommandTest, WritesTheFrameAsItStandsAtEachPointOfTheScript) {
  const fs::path title = folder.path() / "title.png", hall = folder.path() / "hall.png";
  const ProcessOutcome run =
      run_script("wait 0.5\nscreenshot " + title.string() +
                 "\ntap Title/Play_Page/New_Game\nwait 1.5\nscreenshot " + hall.string() + "\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  expect_title(read_png(title), "title");
  // Once the game has started, the first room's picture shows instead (on its floor, away
  // from the arrows and the inventory bar).
  const Pixels shot = read_png(hall), room = read_png(kArt / "room_hall.png");
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, 480);
  ASSERT_FALSE(room.empty());
  for (const auto& [x, y] : {std::pair{200, 420}, {600, 420}, {300, 150}})
    EXPECT_TRUE(near(shot.at(x, y), room.at(x, y))) << x << ", " << y;
}

TEST_F(ScreenshotCommandTest, FileThatCannotBeWrittenFailsTheScriptNamingIt) {
  const std::string target = (folder.path() / "no such folder" / "x.png").string();
  const ProcessOutcome run = run_script("screenshot " + target + "\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("pictures.script:1: cannot write the screenshot '" + target + "'"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(ScreenshotCommandTest, ScreenshotOptionAndAScriptDoNotGoTogether) {
  const fs::path script = folder.path() / "empty.script";
  std::ofstream(script) << "frames 1\n";
  const ProcessOutcome run = run_corvina({"--headless", "--script", script.string(), "--screenshot",
                                          (folder.path() / "x.png").string()},
                                         {});
  EXPECT_EQ(run.exit_code, 2) << run.output;
  EXPECT_NE(run.output.find("'screenshot FILE'"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder.path() / "x.png"));
}

}  // namespace
}  // namespace corvina::testing
