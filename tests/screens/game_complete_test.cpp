// The end screen's main roads: the score, the cleared progress, the list filling the slots
// one picture after the other, a press on a listed game, and the two fixed buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/global.h"
#include "core/web_page.h"
#include "screens/solid_png.h"
#include "screens_fixture.h"

namespace corvina::screens_test {
namespace {

using screens_test::PrintTo;

using EndScreen = ScreensTest;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(EndScreen, ShowsTheScoreTheTitleDrewAndDeletesTheSave) {
  launch();
  const int drawn = Global::Score;
  ASSERT_GE(drawn, 5000);
  ASSERT_LT(drawn, 15000);
  ASSERT_TRUE(std::filesystem::exists(save_path())) << "the controller saves a fresh game";
  reach_end_screen();
  EXPECT_EQ(node("GameComplete/Score").text()->text, std::to_string(drawn));
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  EXPECT_EQ(log_lines_with("Data reset complete!").size(), 1u);
}

TEST_F(EndScreen, DeletesTheSaveEvenWhenTheListCannotBeFetched) {
  launch();
  Global::hit_arr.set(9, true);
  scene().root().behaviour<Global>()->SaveGame();
  reach_end_screen();
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  EXPECT_FALSE(Global::hit_arr[9]) << "the progress starts afresh";
  EXPECT_EQ(log_lines_with("more games " + kListUrl + ": not reached").size(), 1u);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(as_scene(k)) << "game" << k;
}

TEST_F(EndScreen, ThreeGoodPicturesFillTheSlotsAndTheSecondOpensEntryOne) {
  launch();
  serve({1, 2, 3});
  reach_end_screen();
  EXPECT_EQ(screen_requests(),
            (std::vector<std::string>{kListUrl, picture_url(1), picture_url(2), picture_url(3)}));
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(live(k)) << "game" << k;
    EXPECT_EQ(file_text(slot(k).raw_image()->texture.full_path), solid_png(8, 6, 200, 40, 40));
    EXPECT_EQ(slot(k).button()->on_click.size(), 1u);
  }
  // The sprite made from each picture: the whole file at 10 pixels a unit, pivot at the corner.
  const GameComplete::Game& first = screen().games().at(0);
  EXPECT_EQ(first.Icon.size, (Vec2{0.8f, 0.6f}));
  EXPECT_EQ(first.Icon.pivot, (Vec2{0, 0}));
  EXPECT_EQ(log_lines_with("more games " + kListUrl + ": 3 game(s) listed").size(), 1u);

  click(2);
  EXPECT_EQ(page_calls().back(), "new tab: " + game_url(2));
}

TEST_F(EndScreen, PicturesArriveOneAfterTheOtherAndEachSlotGoesLiveWithItsOwn) {
  launch();
  serve({1, 2});
  canned.answer(picture_url(2), CannedAnswer{.outcome = HttpOutcome::completed,
                                             .status = 200,
                                             .body = solid_png(4, 4, 1, 2, 3),
                                             .location = "",
                                             .polls_before_end = 30});
  reach_end_screen(4);
  EXPECT_TRUE(live(1));
  EXPECT_TRUE(as_scene(2)) << "its picture is still on its way";
  EXPECT_EQ(screen_requests().size(), 3u);
  frames(40);
  EXPECT_TRUE(live(2));
}

TEST_F(EndScreen, AnEmptyListChangesNoSlot) {
  launch();
  canned.answer(kListUrl, 200, "[]");
  reach_end_screen();
  EXPECT_TRUE(screen().games().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(as_scene(k)) << "game" << k;
  EXPECT_EQ(screen_requests(), std::vector<std::string>{kListUrl});
  EXPECT_EQ(log_lines_with("0 game(s) listed").size(), 1u);
}

TEST_F(EndScreen, EntriesPastTheLastSlotAreNeitherShownNorFetched) {
  launch();
  serve({1, 2, 3, 4, 5});
  reach_end_screen();
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(live(k)) << "game" << k;
  EXPECT_EQ(screen_requests().size(), 4u) << "the list and three pictures";
  EXPECT_EQ(log_lines_with("3 slot(s); the 2 game(s) after them not shown").size(), 1u);
}

TEST_F(EndScreen, SwitchedOffAndOnAgainItNeitherRefetchesNorAddsClicks) {
  launch();
  serve({1, 2, 3});
  reach_end_screen();
  node("GameComplete").set_active(false);
  node("GameComplete").set_active(true);
  frames(10);
  EXPECT_EQ(screen_requests().size(), 4u);
  EXPECT_EQ(slot(1).button()->on_click.size(), 1u);
}

TEST_F(EndScreen, AsksForTheWebAdOnlyInAWebPage) {
  launch(PlatformKind::web);
  reach_end_screen();
  EXPECT_EQ(log_lines_with("vessa template v10").size(), 1u);
  launch(PlatformKind::desktop);
  reach_end_screen();
  EXPECT_TRUE(log_lines_with("vessa template v10").empty());
}

struct FixedButtonCase {
  const char* name;
  PlatformKind kind;
  const char* button;
  std::vector<std::string> page_calls;
  std::vector<std::string> opened_urls;
};

class FixedButtons : public ScreensTest, public ::testing::WithParamInterface<FixedButtonCase> {};

TEST_P(FixedButtons, OpenTheirSettingInANewTabOrTheSystemBrowser) {
  launch(GetParam().kind);
  reach_end_screen();
  node(std::string("GameComplete/") + GetParam().button).button()->click();
  EXPECT_EQ(page_calls(), GetParam().page_calls);
  EXPECT_EQ(platform().opened_urls(), GetParam().opened_urls);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FixedButtons,
    ::testing::Values(
        FixedButtonCase{
            "WebSiteOnTheWeb", PlatformKind::web, "Web_site", {"new tab: https://maker.test/"}, {}},
        FixedButtonCase{"SocialPageOnTheWeb",
                        PlatformKind::web,
                        "Social",
                        {"new tab: https://social.test/maker"},
                        {}},
        FixedButtonCase{
            "WebSiteOnTheDesktop", PlatformKind::desktop, "Web_site", {}, {"https://maker.test/"}},
        FixedButtonCase{"SocialPageOnTheDesktop",
                        PlatformKind::desktop,
                        "Social",
                        {},
                        {"https://social.test/maker"}},
        FixedButtonCase{"SocialPageOnAndroid", PlatformKind::android, "Social", {}, {}}),
    CaseName());

TEST_F(EndScreen, OnTheDesktopALiveSlotOpensItsGameInTheSystemBrowser) {
  launch(PlatformKind::desktop);
  serve({1, 2, 3});
  reach_end_screen();
  EXPECT_TRUE(live(2));
  click(2);
  EXPECT_TRUE(page_calls().empty());
  EXPECT_EQ(platform().opened_urls(), std::vector<std::string>{game_url(2)});
}

TEST_F(EndScreen, OnAPhoneTheListFillsTheSlotsButAPressOpensNothing) {
  launch(PlatformKind::android);
  serve({1, 2, 3});
  reach_end_screen();
  EXPECT_TRUE(live(2));
  click(2);
  EXPECT_TRUE(page_calls().empty());
  EXPECT_TRUE(platform().opened_urls().empty());
}

TEST_F(EndScreen, OnTheDesktopTheRowShowsOnlyTheLiveSlots) {
  launch(PlatformKind::desktop);
  serve({1});
  reach_end_screen();
  ASSERT_TRUE(live(1));
  EXPECT_TRUE(node("GameComplete/game1").active_in_hierarchy());
  EXPECT_TRUE(node("GameComplete/more_label").active_in_hierarchy());
  EXPECT_FALSE(node("GameComplete/game2").active_in_hierarchy());
}

TEST_F(EndScreen, OnTheDesktopAnUnreadListShowsNoRowAtAll) {
  launch(PlatformKind::desktop);
  reach_end_screen();
  EXPECT_FALSE(node("GameComplete/more_label").active_in_hierarchy());
  for (const char* slot : {"GameComplete/game1", "GameComplete/game2"})
    EXPECT_FALSE(node(slot).active_in_hierarchy()) << slot;
}

TEST_F(EndScreen, ItemClickedOutsideTheListDoesNothing) {
  launch();
  serve({1});
  reach_end_screen();
  screen().ItemClicked(-1);
  screen().ItemClicked(1);
  screen().ItemClicked(1 << 30);
  EXPECT_TRUE(page_calls().empty());
  screen().ItemClicked(0);
  EXPECT_EQ(page_calls(), std::vector<std::string>{"new tab: " + game_url(1)});
}

TEST_F(EndScreen, TheListAddressFollowsTheHostSettingsWithTheIdentifierAsOneSegment) {
  launch();
  EXPECT_EQ(GameComplete::list_address(scene().root()), kListUrl);
  Scene bare(platform());
  EXPECT_EQ(GameComplete::list_address(bare.create_node("Canvas", nullptr)),
            "https://html5.distribution.example/corvina_may25/vessa_game.json");
}

}  // namespace
}  // namespace corvina::screens_test
