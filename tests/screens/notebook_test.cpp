// The notebook on the game's own scene: it lists the cards whose clue flags are set, in the
// game's order, three to a page with the newest page first; the list comes back from the save
// after a relaunch, also from a save written before the notebook existed (the flags are all it
// reads); its button shows with the bar on every platform and a page takes the taps under it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"
#include "screens/Notebook.h"
#include "tests/support/case_names.h"
#include "tests/support/scene_probe.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {
namespace {

class NotebookGame : public ::testing::Test {
 protected:
  ~NotebookGame() override {
    scene_.reset();
    Global::reset_world_state();
  }
  void launch(PlatformKind kind = PlatformKind::desktop) {
    scene_.reset();
    Global::reset_world_state();
    platform_ = std::make_unique<HeadlessPlatform>(kind, folder_.path(), 7);
    scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
    scene_->begin();
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene_->step(ScriptRunner::kFrameSeconds);
  }
  Node& node(const std::string& path) {
    Node* n = scene_->root().find(path);
    EXPECT_NE(n, nullptr) << path;
    return *n;
  }
  void click(const std::string& path) {
    node(path).button()->click();
    frames(1);
  }
  Notebook& notebook() { return *node("notebook").behaviour<Notebook>(); }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (const NotebookCard* c : notebook().read_cards()) out.push_back(c->title);
    return out;
  }
  std::string shown(int slot, const char* part) {
    Node& card = node("notebook/page/paper/card" + std::to_string(slot));
    return card.active_self() ? card.find_child(part)->text()->text : "(off)";
  }

  test_support::TempFolder folder_{"corvina-notebook"};
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

TEST_F(NotebookGame, ListsTheReadCardsInTheGamesOrderWhateverTheOrderOfReading) {
  launch();
  click("Title/Play_Page/New_Game");
  frames(20);
  EXPECT_TRUE(titles().empty());
  // The scrap (9) read before the note (6), and a clue that is no card (1, the cabinet opened).
  for (int flag : {9, 1, 6}) Global::seen_arr.set(flag);
  EXPECT_EQ(titles(), (std::vector<std::string>{"A torn note", "A scrap of paper"}));
}

TEST_F(NotebookGame, PagesHoldThreeCardsAndTheNewestPageOpensFirst) {
  launch();
  click("Title/Play_Page/New_Game");
  frames(20);
  ASSERT_TRUE(node("notebook/button").active_in_hierarchy());
  click("notebook/button");
  EXPECT_TRUE(node("notebook/page/paper/empty").active_in_hierarchy());
  EXPECT_EQ(shown(1, "title"), "(off)");
  click("notebook/page/paper/close");
  for (int flag : {13, 6, 14, 9}) Global::seen_arr.set(flag);
  click("notebook/button");
  EXPECT_FALSE(node("notebook/button").active_in_hierarchy()) << "hidden under its page";
  EXPECT_FALSE(node("notebook/page/paper/empty").active_in_hierarchy());
  EXPECT_EQ(shown(1, "title"), "4. A scrap of paper");
  EXPECT_EQ(shown(1, "text"), "The strongbox in the cellar opens to: 4 2 7.");
  EXPECT_EQ(shown(2, "title"), "(off)");
  EXPECT_EQ(node("notebook/page/paper/count").text()->text, "Card 4 of 4");
  EXPECT_FALSE(node("notebook/page/paper/next").active_self());
  click("notebook/page/paper/prev");
  EXPECT_EQ(shown(1, "title"), "1. The card in the chest");
  EXPECT_EQ(shown(3, "title"), "3. The card in the desk");
  EXPECT_EQ(node("notebook/page/paper/count").text()->text, "Cards 1 to 3 of 4");
  EXPECT_FALSE(node("notebook/page/paper/prev").active_self());
  // The page's veil takes a tap aimed at the room's hotspot under it.
  const Vec2 at = test_support::aim_at(*scene_, node("Bg1/zoom1"));
  scene_->input().push_pointer({PointerEvent::Kind::press, at});
  frames(1);
  scene_->input().push_pointer({PointerEvent::Kind::release, at});
  frames(2);
  EXPECT_FALSE(Global::zoom) << "a tap went through the page";
  click("notebook/page/paper/close");
  EXPECT_FALSE(node("notebook/page").active_self());
  EXPECT_TRUE(node("notebook/button").active_in_hierarchy());
}

TEST_F(NotebookGame, TheListComesBackWithTheSaveAndAUsedUpNoteStaysInIt) {
  launch();
  click("Title/Play_Page/New_Game");
  frames(20);
  Global::seen_arr.set(6);
  Global::seen_arr.set(7);
  Global::inv_arr.add(15);
  Global::find(scene_->root())->SaveGame();
  Global::FinishSaves(*platform_);
  // The save holds no notebook of its own, as one written before the notebook: the flags are
  // all the list needs.
  launch();
  click("Title/Play_Page/Resume");
  frames(20);
  EXPECT_EQ(titles(), (std::vector<std::string>{"A torn note", "A chart of the jar shelf"}));
  Global::find(scene_->root())->iobj_remove_fun(15);
  frames(2);
  EXPECT_EQ(titles().front(), "A torn note") << "the note left the bar, not the notebook";
}

TEST_F(NotebookGame, OnTheDesktopEscapeClosesThePageAndOpensNoMenu) {
  launch();
  click("Title/Play_Page/New_Game");
  frames(20);
  click("notebook/button");
  ASSERT_TRUE(notebook().page_open());
  scene_->input().push_key(Key::back);
  frames(2);
  EXPECT_FALSE(notebook().page_open());
  EXPECT_FALSE(node("Pause/menu").active_in_hierarchy());
}

struct NotebookPlatformCase {
  const char* name;
  PlatformKind kind;
};
using test_support::PrintTo;

class NotebookOnEveryPlatform : public NotebookGame,
                                public ::testing::WithParamInterface<NotebookPlatformCase> {};

TEST_P(NotebookOnEveryPlatform, TheButtonShowsWithTheBarOnly) {
  launch(GetParam().kind);
  EXPECT_FALSE(node("notebook/button").active_in_hierarchy()) << "not on the title";
  click("Title/Play_Page/New_Game");
  frames(20);
  EXPECT_TRUE(node("notebook/button").active_in_hierarchy());
  Global::seen_arr.set(13);
  click("notebook/button");
  EXPECT_EQ(shown(1, "title"), "1. The card in the chest");
}

INSTANTIATE_TEST_SUITE_P(Screens, NotebookOnEveryPlatform,
                         ::testing::Values(NotebookPlatformCase{"Desktop", PlatformKind::desktop},
                                           NotebookPlatformCase{"Web", PlatformKind::web},
                                           NotebookPlatformCase{"Android", PlatformKind::android}),
                         test_support::CaseName());

}  // namespace
}  // namespace corvina::screens_test
