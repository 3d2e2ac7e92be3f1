// The maker's own ad pages: one ad node at a time, the page off screen until it starts, the
// four page messages and nothing else, the back key, and the pages' addresses.

#include <string>
#include <vector>

#include "ad_presentation_fixture.h"
#include "ads/GD_AD.h"
#include "ads/GD_Main.h"

namespace corvina::ads_test {
namespace {

class AdPages : public AdPresentationTest {
 protected:
  /// An Android game whose configuration asks for own ads, after the first own interstitial
  /// has opened.
  void launch_own(Vec2 screen = {800, 480}) {
    canned.answer(kMobileConfig, 200, mobile_config(R"("own_ad_only": "true")"));
    launch(PlatformKind::android, 3, screen);
    ASSERT_EQ(Global::android_ad_type, "own");
  }
  GD_Main& coordinator() { return *scene().root().behaviour<GD_Main>(); }
  SimulatedWebView& view() { return *views().latest(); }
};

TEST_F(AdPages, TheFirstOwnInterstitialLoadsOffScreenWhileTheGamePlaysOn) {
  launch_own();
  ASSERT_EQ(ad_nodes().size(), 1u);
  EXPECT_EQ(GD_Main::temp_game_mc.get(), ad_nodes()[0]);
  EXPECT_FALSE(GD_Main::RV_ad_show);
  EXPECT_EQ(ad_nodes()[0]->local_scale(), (Vec3{1, 1, 1}));
  ASSERT_EQ(views().live().size(), 1u);
  EXPECT_EQ(view().address(), kInterstitialPage);
  EXPECT_EQ(view().frame(), (PixelFrame{-8000, -8000, 800, 480}));
  EXPECT_TRUE(view().shown());
  EXPECT_FALSE(view().transition().fade);
  EXPECT_EQ(view().transition().slide, SlideEdge::none);
  EXPECT_FLOAT_EQ(view().transition().seconds, 0.4f);
  EXPECT_FLOAT_EQ(volume(), 1);
  // The template itself stays as the scene has it.
  EXPECT_FALSE(scene().root().find_child("gd_mc")->active_self());
}

TEST_F(AdPages, AdStartMutesAndCoversTheScreenThenHomeGivesTheGameBack) {
  launch_own({1920, 1080});
  page_sends("ad_start");
  EXPECT_FLOAT_EQ(volume(), 0);
  EXPECT_EQ(view().frame(), (PixelFrame{0, 0, 1920, 1080}));
  page_sends("home");
  EXPECT_FLOAT_EQ(volume(), 1);
  EXPECT_TRUE(views().live().empty());
  EXPECT_FALSE(GD_Main::temp_game_mc);
  frames(1);
  EXPECT_TRUE(ad_nodes().empty());
  EXPECT_EQ(scene().root().find_child("gd_ad_mc"), nullptr);
  EXPECT_EQ(lines_with("message.Path"), 2);
}

TEST_F(AdPages, RewardThenHomeOpensTheWalkthroughThenClosesThePage) {
  launch_own();
  coordinator().RV_call();
  frames(1);
  ASSERT_EQ(view().address(), kRewardedPage);
  page_sends("ad_start");
  page_sends("reward");
  ASSERT_EQ(platform().opened_urls().size(), 1u);
  EXPECT_EQ(platform().opened_urls()[0], "https://www.example.com/walkthrough");
  EXPECT_EQ(ad_nodes().size(), 1u) << "reward leaves the page to close itself";
  page_sends("home");
  frames(1);
  EXPECT_TRUE(ad_nodes().empty());
  EXPECT_FLOAT_EQ(volume(), 1);
}

TEST_F(AdPages, SkipOnlyShowsTheToast) {
  launch_own();
  coordinator().RV_call();
  page_sends("skip");
  ASSERT_EQ(toolkit().toasts().size(), 1u);
  EXPECT_EQ(toolkit().toasts()[0], "Please Watch a ad complete to see walkthrough");
  EXPECT_EQ(ad_nodes().size(), 1u);
  EXPECT_TRUE(platform().opened_urls().empty());
}

TEST_F(AdPages, ANewRequestReplacesThePageOnShowWhateverItsState) {
  launch_own();
  coordinator().RV_call();
  frames(1);
  page_sends("ad_start");
  coordinator().Ita_Call();
  frames(1);
  ASSERT_EQ(ad_nodes().size(), 1u);
  ASSERT_EQ(views().live().size(), 1u);
  EXPECT_EQ(view().address(), kInterstitialPage);
  EXPECT_EQ(view().frame(), (PixelFrame{-8000, -8000, 800, 480}));
  EXPECT_EQ(views().attached_count(), 3);
}

TEST_F(AdPages, TwoRequestsInOneFrameLeaveOneAdNode) {
  launch_own();
  coordinator().RV_call();
  coordinator().Ita_Call();
  frames(1);
  EXPECT_EQ(ad_nodes().size(), 1u);
  EXPECT_EQ(views().live().size(), 1u);
  EXPECT_EQ(view().address(), kInterstitialPage);
}

TEST_F(AdPages, APageThatNeverStartsStaysOffScreenAndTheGameKeepsItsSound) {
  launch_own();
  frames(600);
  EXPECT_EQ(view().frame(), (PixelFrame{-8000, -8000, 800, 480}));
  EXPECT_FLOAT_EQ(volume(), 1);
  EXPECT_EQ(ad_nodes().size(), 1u);
}

TEST_F(AdPages, TheBackKeyClosesThePageAndAlsoReachesTheQuitQuestion) {
  launch_own();
  page_sends("ad_start");
  frames(1);  // the copy's first frame step comes after its start
  scene().input().push_key(Key::back);
  frames(1);
  EXPECT_EQ(lines_with("Back Button was clicked."), 1);
  EXPECT_FLOAT_EQ(volume(), 1);
  EXPECT_TRUE(views().live().empty());
  EXPECT_TRUE(ad_nodes().empty());
  ASSERT_NE(toolkit().top_alert(), nullptr);
  EXPECT_EQ(toolkit().top_alert()->title, "Exit Game");
}

TEST_F(AdPages, TheBackKeyInTheFrameAPageIsReplacedLeavesTheNewPageOpen) {
  launch_own();
  frames(1);
  // The next own interstitial falls due in the frame the back key goes down: the controller's
  // frame step replaces the page before the old page's own step sees the key.
  EMP_Script::Ad_Timer = 1.01f;
  scene().input().push_key(Key::back);
  frames(1);
  EXPECT_EQ(lines_with("Back Button was clicked."), 0);
  ASSERT_EQ(ad_nodes().size(), 1u);
  EXPECT_EQ(views().live().size(), 1u);
  EXPECT_EQ(views().attached_count(), 2);
  EXPECT_EQ(toolkit().top_alert()->title, "Exit Game");
}

struct MessageCase {
  const char* name;
  std::string raw;
  friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

class UnknownPageMessages : public AdPages, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(UnknownPageMessages, AreLoggedAndChangeNothing) {
  launch_own();
  page_sends(GetParam().raw);
  EXPECT_EQ(lines_with("message.Path"), 1);
  EXPECT_FLOAT_EQ(volume(), 1);
  EXPECT_EQ(view().frame(), (PixelFrame{-8000, -8000, 800, 480}));
  EXPECT_EQ(ad_nodes().size(), 1u);
  EXPECT_TRUE(toolkit().toasts().empty());
  EXPECT_TRUE(platform().opened_urls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnknownPageMessages,
    ::testing::Values(MessageCase{"Empty", ""}, MessageCase{"Capitals", "AD_START"},
                      MessageCase{"Longer", "ad_started"}, MessageCase{"Prefix", "xhome"},
                      MessageCase{"Spaces", " home"}, MessageCase{"Script", "javascript:home()"},
                      MessageCase{"DeeperPath", "corvina://x/home"},
                      MessageCase{"Nul", std::string("home\0", 5)},
                      MessageCase{"Long", "reward-reward-reward-reward-reward-reward-reward"}),
    [](const ::testing::TestParamInfo<MessageCase>& p) { return std::string(p.param.name); });

TEST_F(AdPages, AKnownPathArrivesWithTheWebViewsSchemeAndQuery) {
  launch_own();
  page_sends("corvina://ad_start?campaign=7");
  EXPECT_FLOAT_EQ(volume(), 0);
  EXPECT_EQ(view().frame(), (PixelFrame{0, 0, 800, 480}));
}

TEST_F(AdPages, AMessageIsLoggedWithItsControlCharactersWrittenOut) {
  launch_own();
  const size_t before = platform().log_lines().size();
  page_sends("skip\njson_loaded\x1b[2J");
  EXPECT_EQ(lines_with("page message skip\\x0ajson_loaded\\x1b[2J"), 1);
  const std::vector<std::string>& lines = platform().log_lines();
  for (size_t i = before; i < lines.size(); ++i) {
    EXPECT_NE(lines[i], "json_loaded");
    EXPECT_EQ(lines[i].find_first_of("\n\x1b"), std::string::npos) << lines[i];
  }
}

TEST_F(AdPages, WithoutOwnAdsTheAdNodeIsMadeButNoWebView) {
  launch(PlatformKind::android);
  ASSERT_EQ(Global::android_ad_type, "admob");
  scene().root().behaviour<GD_Main>()->RV_call();
  ASSERT_EQ(ad_nodes().size(), 1u);
  EXPECT_FALSE(ad_nodes()[0]->behaviour<GD_AD>()->has_web_view());
  EXPECT_EQ(views().attached_count(), 0);
}

TEST_F(AdPages, RewardedVideosFromOwnPagesAloneStillOpenTheRewardedPage) {
  canned.answer(kMobileConfig, 200, mobile_config(R"("rv_own_all_game": "true")"));
  launch(PlatformKind::android);
  ASSERT_EQ(Global::android_ad_type, "admob");
  ASSERT_TRUE(Global::RV_own_all_come);
  scene().root().behaviour<GD_Main>()->RV_call();
  ASSERT_EQ(views().live().size(), 1u);
  EXPECT_EQ(view().address(), kRewardedPage);
}

TEST_F(AdPages, WholeScreenOnRequestAndNothingWithoutAnAd) {
  launch_own({1024, 600});
  coordinator().ad_starting();
  EXPECT_EQ(view().frame(), (PixelFrame{0, 0, 1024, 600}));
  page_sends("home");
  coordinator().web_smallscreen();  // no ad on show: nothing to do
  EXPECT_FALSE(GD_Main::temp_game_mc);
}

TEST_F(AdPages, ASceneWithoutTheTemplateShowsNoAdAndSaysSo) {
  launch_own();
  page_sends("home");
  frames(1);
  scene().destroy(*scene().root().find_child("gd_mc"));
  frames(1);
  coordinator().Ita_Call();
  EXPECT_TRUE(ad_nodes().empty());
  EXPECT_EQ(lines_with("no ad node template 'gd_mc'"), 1);
}

}  // namespace
}  // namespace corvina::ads_test
