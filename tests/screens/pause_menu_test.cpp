// The pause menu, its end-screen buttons and the settings it keeps, on the game's own scene:
// what ends the run, what asks for a fresh start, and what the save file holds then; and the
// title's own keys, Quit and instructions page on each platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/global.h"
#include "core/settings_file.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "engine/text_concat.h"
#include "platform/headless/headless_platform.h"
#include "screens/PauseMenu.h"
#include "tests/support/case_names.h"
#include "tests/support/scene_probe.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {
namespace {

namespace fs = std::filesystem;

class PauseMenuGame : public ::testing::Test {
 protected:
  ~PauseMenuGame() override {
    scene_.reset();
    Global::reset_world_state();
  }

  void launch(PlatformKind kind = PlatformKind::desktop) {
    Global::reset_world_state();
    platform_ = std::make_unique<HeadlessPlatform>(kind, folder_.path(), 7);
    scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
    scene_->begin();
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  }
  Node& node(const char* path) {
    Node* n = scene_->root().find(path);
    EXPECT_NE(n, nullptr) << path;
    return *n;
  }
  void click(const char* path) {
    node(path).button()->click();
    frames(1);
  }
  void tap(const char* path) {
    const Vec2 at = test_support::aim_at(*scene_, node(path));
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(1);
  }
  void key(Key k) {
    scene_->input().push_key(k);
    frames(1);
  }
  void new_game() {
    click("Title/Play_Page/New_Game");
    frames(20);
  }
  // The finale's own switch: the rooms go, the end screen comes.
  void reach_end_screen() {
    node("Bg1").set_active(false);
    node("GameComplete").set_active(true);
    frames(3);
  }
  // What is on disk once the saves on their way have landed.
  bool save_exists() const {
    Global::FinishSaves(*platform_);
    const std::string file = concat(kGameName, ".txt");
    return fs::exists(folder_.path() / file);
  }

  test_support::TempFolder folder_{"corvina-pause"};
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

TEST_F(PauseMenuGame, TitleKeepsTheProgressAndAsksForAFreshStart) {
  launch();
  new_game();
  Global::hit_arr.set(1, true);
  key(Key::back);
  ASSERT_TRUE(node("Pause/menu").active_in_hierarchy());
  click("Pause/menu/Title");
  EXPECT_TRUE(platform_->restart_requested());
  ASSERT_TRUE(save_exists());
  // The step set just before is on disk, so the fresh start's title offers Resume with it.
  launch();
  EXPECT_TRUE(Global::resume);
  EXPECT_TRUE(Global::hit_arr[1]);
  EXPECT_TRUE(node("Title/Play_Page/Resume").active_in_hierarchy());
}

TEST_F(PauseMenuGame, QuitEndsTheRunWithTheProgressSaved) {
  launch();
  new_game();
  Global::door_arr.set(3, true);
  key(Key::back);
  click("Pause/menu/Quit");
  EXPECT_TRUE(platform_->quit_requested());
  EXPECT_FALSE(platform_->restart_requested());
  launch();
  EXPECT_TRUE(Global::door_arr[3]);
}

TEST_F(PauseMenuGame, TheEndScreenOffersPlayAgainAndQuitWithoutBringingTheSaveBack) {
  launch();
  new_game();
  reach_end_screen();
  ASSERT_FALSE(save_exists()) << "the end screen clears the save";
  EXPECT_TRUE(node("GameComplete/desktop_buttons/Play_again").active_in_hierarchy());
  EXPECT_TRUE(node("Pause/pause_button").active_in_hierarchy());
  click("GameComplete/desktop_buttons/Quit");
  EXPECT_TRUE(platform_->quit_requested());
  EXPECT_FALSE(save_exists()) << "quitting after the end must not write a save again";
}

TEST_F(PauseMenuGame, OnTheEndScreenEnterPlaysAgainAndEscapeOpensTheMenu) {
  launch();
  new_game();
  reach_end_screen();
  key(Key::back);
  EXPECT_TRUE(node("Pause/menu").active_in_hierarchy());
  key(Key::confirm);
  EXPECT_FALSE(platform_->restart_requested()) << "in the menu Enter presses its focused button";
  EXPECT_FALSE(node("Pause/menu").active_in_hierarchy()) << "which is Resume at first";
  key(Key::confirm);
  EXPECT_TRUE(platform_->restart_requested());
  EXPECT_FALSE(save_exists());
}

TEST_F(PauseMenuGame, PlayAgainStartsAfreshWithNoResume) {
  launch();
  new_game();
  reach_end_screen();
  click("GameComplete/desktop_buttons/Play_again");
  ASSERT_TRUE(platform_->restart_requested());
  launch();
  EXPECT_FALSE(Global::resume);
  EXPECT_FALSE(node("Title/Play_Page/Resume").active_in_hierarchy());
}

TEST_F(PauseMenuGame, TheMenusChoicesAreKeptForTheNextLaunchAndTheSaveIsUntouched) {
  launch();
  new_game();
  const std::string file = concat(kGameName, ".txt");
  const fs::path save = folder_.path() / file;
  auto save_bytes = [&] {
    std::ifstream in(save, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  key(Key::back);
  const std::string before = save_bytes();
  click("Pause/menu/music_down");
  click("Pause/menu/Sound");
  click("Pause/menu/Fullscreen");
  EXPECT_EQ(save_bytes(), before) << "the choices never go into the save";
  launch();
  EXPECT_EQ(scene_->find_active<PauseMenu>()->settings(), (Settings{0.75f, 1, false, true}));
  EXPECT_FLOAT_EQ(platform_->recording_audio().master_volume(), 0);
  EXPECT_TRUE(platform_->fullscreen());
}

// The hall's speaker button and the menu's Sound, pressed one after the other: each shows what
// the other did, the sound follows the last press, and the next launch starts with it.
TEST_F(PauseMenuGame, TheSpeakerAndTheMenusSoundAreOneSwitchKeptForTheNextLaunch) {
  launch();
  new_game();
  auto expect_sound = [&](bool on, const char* after) {
    EXPECT_EQ(node("Pause/menu/Sound").text()->text, on ? "Sound: on" : "Sound: off") << after;
    EXPECT_EQ(node("Bg1/sound/off").active_self(), !on) << after;
    EXPECT_FLOAT_EQ(platform_->recording_audio().master_volume(), on ? 1 : 0) << after;
    std::string why;
    EXPECT_EQ(read_settings_file(settings_path(folder_.path()), why).sound_on, on) << after;
  };
  tap("Bg1/sound");
  frames(15);
  key(Key::back);
  expect_sound(false, "the speaker switched it off");
  click("Pause/menu/Sound");
  expect_sound(true, "the menu switched it on");
  click("Pause/menu/Sound");
  expect_sound(false, "the menu switched it off");
  key(Key::back);
  tap("Bg1/sound");
  frames(15);
  key(Key::back);
  expect_sound(true, "the speaker switched it on");
  key(Key::back);
  tap("Bg1/sound");
  frames(15);

  launch();
  EXPECT_FLOAT_EQ(platform_->recording_audio().master_volume(), 0) << "silent from the title on";
  new_game();
  key(Key::back);
  expect_sound(false, "the next launch");
}

// A window manager that keeps the window as it is, whatever the game asks.
class NoFullscreenPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void set_fullscreen(bool) override {}
};

TEST_F(PauseMenuGame, AWindowThatCannotGoFullscreenLeavesTheChoiceAsItWas) {
  std::string why;
  ASSERT_TRUE(write_settings_file(settings_path(folder_.path()), Settings{1, 1, true, true}, why));
  platform_ = std::make_unique<NoFullscreenPlatform>(PlatformKind::desktop, folder_.path(), 7);
  scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
  scene_->begin();
  frames(10);
  EXPECT_TRUE(read_settings_file(settings_path(folder_.path()), why).fullscreen);
  // A change the window does report (F11 on and off again) is kept.
  platform_->Platform::set_fullscreen(true);
  frames(1);
  platform_->Platform::set_fullscreen(false);
  frames(1);
  EXPECT_FALSE(read_settings_file(settings_path(folder_.path()), why).fullscreen);
}

TEST_F(PauseMenuGame, EscapeOnTheTitleAsksToQuitAndEnterOrQuitAnswers) {
  launch();
  ASSERT_TRUE(node("Title/Play_Page/Quit").active_in_hierarchy());
  key(Key::confirm);
  EXPECT_FALSE(platform_->quit_requested()) << "Enter quits only once asked";
  key(Key::back);
  ASSERT_TRUE(node("Title/quit_ask").active_in_hierarchy());
  EXPECT_FALSE(node("Title/Play_Page").active_in_hierarchy());
  EXPECT_FALSE(node("Pause/menu").active_in_hierarchy());
  EXPECT_FALSE(platform_->quit_requested()) << "Escape only asks";
  key(Key::back);
  EXPECT_FALSE(node("Title/quit_ask").active_in_hierarchy()) << "a second Escape stays";
  EXPECT_TRUE(node("Title/Play_Page").active_in_hierarchy());
  key(Key::back);
  click("Title/quit_ask/Stay");
  EXPECT_TRUE(node("Title/Play_Page").active_in_hierarchy());
  EXPECT_FALSE(platform_->quit_requested());
  key(Key::back);
  key(Key::confirm);
  EXPECT_TRUE(platform_->quit_requested());
}

TEST_F(PauseMenuGame, TheTitlesQuitButtonsEndTheRunAndLeaveTheSave) {
  for (const char* button : {"Title/Play_Page/Quit", "Title/quit_ask/Quit"}) {
    SCOPED_TRACE(button);
    launch();
    ASSERT_TRUE(save_exists()) << "a launch without a save writes a fresh one";
    if (std::string(button) == "Title/quit_ask/Quit") key(Key::back);
    click(button);
    EXPECT_TRUE(platform_->quit_requested());
    EXPECT_TRUE(save_exists());
  }
}

// A browser without the page's fullscreen (an iPhone's).
class NeverFullscreenPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  bool can_fullscreen() const override { return false; }
};

TEST_F(PauseMenuGame, WhereFullscreenNeverComesTheMenuDropsItsButtonAndClosesTheGap) {
  launch(PlatformKind::web);
  const Vec3 fullscreen_at = node("Pause/menu/Fullscreen").local_position();
  const Vec3 hint_at = node("Pause/menu/Hint").local_position();
  scene_.reset();
  Global::reset_world_state();
  platform_ = std::make_unique<NeverFullscreenPlatform>(PlatformKind::web, folder_.path(), 7);
  scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
  scene_->begin();
  frames(3);
  new_game();
  key(Key::back);
  ASSERT_TRUE(node("Pause/menu").active_in_hierarchy());
  EXPECT_FALSE(node("Pause/menu/Fullscreen").active_in_hierarchy());
  EXPECT_EQ(node("Pause/menu/Hint").local_position(), fullscreen_at);
  EXPECT_EQ(node("Pause/menu/Title").local_position(), hint_at);
  auto* menu = scene_->find_active<PauseMenu>();
  for (int i = 0; i < 3; ++i) key(Key::up);
  EXPECT_EQ(menu->focused(), "effects_up") << "up from Resume: Title, Hint, then past Fullscreen";
}

struct OtherPlatformCase {
  const char* name;
  PlatformKind kind;
};
using test_support::PrintTo;

class PauseMenuElsewhere : public PauseMenuGame,
                           public ::testing::WithParamInterface<OtherPlatformCase> {};

TEST_P(PauseMenuElsewhere, NeitherMenuNorItsButtonsNorEscapeChangeAnything) {
  launch(GetParam().kind);
  new_game();
  EXPECT_FALSE(node("Pause").active_in_hierarchy());
  tap("Bg1/zoom1");
  ASSERT_TRUE(Global::zoom);
  key(Key::back);
  EXPECT_TRUE(Global::zoom) << "Escape leaves the close-up open there";
  EXPECT_TRUE(node("zoom_container/zoom1").active_in_hierarchy());
  EXPECT_FALSE(fs::exists(settings_path(folder_.path())));
  reach_end_screen();
  EXPECT_FALSE(node("GameComplete/desktop_buttons").active_in_hierarchy());
}

TEST_P(PauseMenuElsewhere, TheSpeakerIsKeptForTheNextLaunch) {
  launch(GetParam().kind);
  new_game();
  tap("Bg1/sound");
  EXPECT_FLOAT_EQ(platform_->recording_audio().master_volume(), 0);
  launch(GetParam().kind);
  EXPECT_FLOAT_EQ(platform_->recording_audio().master_volume(), 0);
  new_game();
  EXPECT_TRUE(node("Bg1/sound/off").active_self());
}

TEST_P(PauseMenuElsewhere, TheTitleOffersNoQuitAndEscapeThereAsksNothing) {
  launch(GetParam().kind);
  EXPECT_FALSE(node("Title/Play_Page/Quit").active_in_hierarchy());
  key(Key::back);
  EXPECT_FALSE(node("Title/quit_ask").active_in_hierarchy());
  EXPECT_TRUE(node("Title/Play_Page").active_in_hierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseMenuElsewhere,
                         ::testing::Values(OtherPlatformCase{"Android", PlatformKind::android}),
                         test_support::CaseName());

// The desktop and the web page have the same menu, less Quit on the web (a page is closed by its
// tab): the keyboard's focus steps over the missing button, the end screen offers Play again
// alone, and a quit asked for all the same does nothing.
struct MenuPlatformCase {
  const char* name;
  PlatformKind kind;
  bool offers_quit;
};

class PauseMenuOnEachPlatform : public PauseMenuGame,
                                public ::testing::WithParamInterface<MenuPlatformCase> {};

TEST_P(PauseMenuOnEachPlatform, TheMenuOffersWhatThePlatformCanDo) {
  launch(GetParam().kind);
  new_game();
  tap("Pause/pause_button");
  ASSERT_TRUE(node("Pause/menu").active_in_hierarchy());
  auto* menu = scene_->find_active<PauseMenu>();
  EXPECT_EQ(node("Pause/menu/Quit").active_in_hierarchy(), GetParam().offers_quit);
  key(Key::up);
  EXPECT_EQ(menu->focused(), GetParam().offers_quit ? "Quit" : "Title") << "up from Resume";
  key(Key::down);
  EXPECT_EQ(menu->focused(), "Resume");

  click("Pause/menu/Sound");
  std::string why;
  EXPECT_FALSE(read_settings_file(settings_path(folder_.path()), why).sound_on);
  menu->quit_fun();
  EXPECT_EQ(platform_->quit_requested(), GetParam().offers_quit);

  key(Key::back);
  reach_end_screen();
  EXPECT_TRUE(node("GameComplete/desktop_buttons/Play_again").active_in_hierarchy());
  EXPECT_EQ(node("GameComplete/desktop_buttons/Quit").active_in_hierarchy(),
            GetParam().offers_quit);
}

TEST_P(PauseMenuOnEachPlatform, EscapeClosesACloseUpThenOpensTheMenuAndTitleAsksForAFreshStart) {
  launch(GetParam().kind);
  new_game();
  tap("Bg1/zoom1");
  ASSERT_TRUE(Global::zoom);
  key(Key::back);
  EXPECT_FALSE(Global::zoom) << "Escape closes the close-up first";
  EXPECT_FALSE(node("Pause/menu").active_in_hierarchy());
  key(Key::back);
  ASSERT_TRUE(node("Pause/menu").active_in_hierarchy());
  click("Pause/menu/Title");
  EXPECT_TRUE(platform_->restart_requested());
  EXPECT_TRUE(save_exists());
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseMenuOnEachPlatform,
                         ::testing::Values(MenuPlatformCase{"Desktop", PlatformKind::desktop, true},
                                           MenuPlatformCase{"Web", PlatformKind::web, false}),
                         test_support::CaseName());

// What each platform's instructions page must name, and what it must not promise.
struct InstructionsCase {
  const char* name;
  PlatformKind kind;
  std::vector<const char*> names;
  std::vector<const char*> leaves_out;
};

class InstructionsPage : public PauseMenuGame,
                         public ::testing::WithParamInterface<InstructionsCase> {};

TEST_P(InstructionsPage, NamesThisPlatformsKeysAndButtonsAfterTheGeneralText) {
  launch(GetParam().kind);
  const Global* global = scene_->find_active<Global>();
  ASSERT_NE(global, nullptr);
  const std::string general = global->instruction;
  ASSERT_FALSE(general.empty());
  tap("Title/Play_Page/Instructions");
  const std::string shown = node("Title/inst/inst_txt").text()->text;
  EXPECT_EQ(shown.rfind(general, 0), 0u) << shown;
  for (const char* word : GetParam().names)
    EXPECT_NE(shown.find(word), std::string::npos) << "no \"" << word << "\" in: " << shown;
  for (const char* word : GetParam().leaves_out)
    EXPECT_EQ(shown.find(word), std::string::npos) << "\"" << word << "\" in: " << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, InstructionsPage,
    ::testing::Values(InstructionsCase{"Desktop",
                                       PlatformKind::desktop,
                                       {"Space", "eye button", "blue corners", "Escape",
                                        "pause button", "Hint", "notebook"},
                                       {"touch"}},
                      InstructionsCase{"Web",
                                       PlatformKind::web,
                                       {"Space", "eye button", "blue corners", "Escape",
                                        "pause button", "Hint", "cross", "notebook"},
                                       {"touch"}},
                      InstructionsCase{
                          "Android",
                          PlatformKind::android,
                          {"touch and hold the eye button", "blue corners", "cross", "notebook"},
                          {"Space", "Escape", "pause", "Hint"}}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::screens_test
