// The phone's ad presentation: the interstitial schedules with their countdown, the walkthrough
// offer through a network or an own rewarded video, the banner, the share link and the quit
// question, each only on Android.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ad_presentation_fixture.h"
#include "ads/GD_Main.h"
#include "ads/mobile_ad_services.h"

namespace corvina::ads_test {
namespace {

using Mobile = AdPresentationTest;

TEST_F(Mobile, TheFirstInterstitialShowsOnTheFirstFrameAfterTheDecision) {
  launch(PlatformKind::android, 0);
  for (int i = 0; i < 10 && !Global::ad_ready; ++i) frames(1);
  ASSERT_TRUE(Global::ad_ready);
  EXPECT_EQ(toolkit().interstitials_shown(), 0) << "the decision is made in the routines' pass";
  frames(1);
  EXPECT_EQ(toolkit().interstitials_shown(), 1);
  EXPECT_TRUE(EMP_Script::ita_fst_ad);
  EXPECT_EQ(clock(), "clock from the scene") << "no countdown before the first interstitial";
}

TEST_F(Mobile, TheClockCountsTheLastSecondsBeforeEachLaterInterstitial) {
  launch(PlatformKind::android);
  ASSERT_EQ(toolkit().interstitials_shown(), 1);
  std::vector<std::string> readings;
  // Up to the second interstitial, which comes Ita_Ad_Timer - 1 seconds after the first.
  ASSERT_TRUE(frames_until(
      [&] {
        if (readings.empty() || readings.back() != clock()) readings.push_back(clock());
        return toolkit().interstitials_shown() == 2;
      },
      300 * 60));
  const std::vector<std::string> want = {"",
                                         "Ad Calling...6",
                                         "Ad Calling...5",
                                         "Ad Calling...4",
                                         "Ad Calling...3",
                                         "Ad Calling...2",
                                         "Ad Calling...1"};
  EXPECT_EQ(readings, want);
  EXPECT_FLOAT_EQ(EMP_Script::Ad_Timer, 300);
  frames(1);
  EXPECT_EQ(clock(), "") << "blank again for the next 294 seconds";
}

TEST_F(Mobile, TheSecondInterstitialComesOneSecondBeforeTheIntervalIsOver) {
  launch(PlatformKind::android);
  const double first = scene().time();
  ASSERT_TRUE(frames_until([&] { return toolkit().interstitials_shown() == 2; }, 300 * 60));
  EXPECT_NEAR(scene().time() - first, 299.0, 0.1);
}

TEST_F(Mobile, WithNoInterstitialLoadedTheTimerRestartsAtTenAndTheClockStaysBlank) {
  launch(PlatformKind::android);
  toolkit().set_interstitial_loaded(false);
  ASSERT_TRUE(frames_until([] { return EMP_Script::Ad_Timer > 9 && EMP_Script::Ad_Timer <= 10; },
                           300 * 60));
  EXPECT_EQ(toolkit().interstitials_shown(), 1);
  EXPECT_EQ(clock(), "");
  frames(60 * 8);
  EXPECT_EQ(clock(), "") << "no countdown while none is loaded";
  EXPECT_EQ(toolkit().interstitials_shown(), 1);
}

TEST_F(Mobile, AnInterstitialLoadedWithFourSecondsLeftStartsTheCountdownAtFour) {
  launch(PlatformKind::android);
  toolkit().set_interstitial_loaded(false);
  ASSERT_TRUE(frames_until([] { return EMP_Script::Ad_Timer < 4.2f; }, 300 * 60));
  EXPECT_EQ(clock(), "");
  toolkit().set_interstitial_loaded(true);
  frames(1);
  EXPECT_EQ(clock(), "Ad Calling...4");
}

TEST_F(Mobile, TheFirstNetworkInterstitialWaitsUntilOneIsLoaded) {
  launch(PlatformKind::android, 0);
  toolkit().set_interstitial_loaded(false);
  frames(60);
  EXPECT_FALSE(EMP_Script::ita_fst_ad);
  EXPECT_FLOAT_EQ(EMP_Script::Ad_Timer, 300) << "no countdown before the first";
  toolkit().set_interstitial_loaded(true);
  frames(1);
  EXPECT_EQ(toolkit().interstitials_shown(), 1);
}

TEST_F(Mobile, OwnInterstitialsOpenTheirPageAtOnceAndThenOnTheSameSchedule) {
  canned.answer(kMobileConfig, 200, mobile_config(R"("own_ad_only": "true")"));
  launch(PlatformKind::android);
  EXPECT_EQ(views().attached_count(), 1);
  EXPECT_EQ(toolkit().interstitials_shown(), 0);
  // The toolkit's readiness plays no part: the own path tests none.
  toolkit().set_interstitial_loaded(false);
  std::set<std::string> readings;
  ASSERT_TRUE(frames_until(
      [&] {
        readings.insert(clock());
        return views().attached_count() == 2;
      },
      300 * 60));
  EXPECT_TRUE(readings.count("Ad Calling...1"));
  EXPECT_TRUE(readings.count("Ad Calling...6"));
  EXPECT_EQ(views().latest()->address(), kInterstitialPage);
  EXPECT_EQ(ad_nodes().size(), 1u);
}

TEST_F(Mobile, NoScheduleBeforeTheDecision) {
  canned.answer(kMobileConfig, 200, "not json");  // an unreadable reply leaves ad_ready false
  launch(PlatformKind::android, 120);
  EXPECT_FALSE(Global::ad_ready);
  EXPECT_EQ(toolkit().interstitials_shown(), 0);
  EXPECT_FLOAT_EQ(EMP_Script::Ad_Timer, 300);
  EXPECT_EQ(clock(), "clock from the scene");
}

TEST_F(Mobile, WakeStepsRunTwiceAndInitialiseTheToolkitOnce) {
  launch(PlatformKind::android);
  EXPECT_EQ(lines_with("ads toolkit: initialised"), 1);
  EXPECT_TRUE(toolkit().initialised());
  emp().run_wake_steps();
  EXPECT_FLOAT_EQ(EMP_Script::Ad_Timer, 300);
  EXPECT_EQ(lines_with("ads toolkit: initialised"), 1);
}

// ---- The walkthrough offer ----

struct OfferCase {
  const char* name;
  const char* config;  // the mobile configuration's fields; empty: the server is not reached
  bool own_page;       // "WATCH" opens the own rewarded page, not the network's video
};

class WalkthroughOffer : public AdPresentationTest,
                         public ::testing::WithParamInterface<OfferCase> {
 protected:
  void SetUp() override {
    if (*GetParam().config) canned.answer(kMobileConfig, 200, mobile_config(GetParam().config));
    launch(PlatformKind::android);
  }
};

TEST_P(WalkthroughOffer, AsksFirstThenPlaysFromTheRightSource) {
  global().emp_script().ShowRewardedAds();
  const auto* alert = toolkit().top_alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Watch Walkthrough");
  EXPECT_EQ(alert->message, "Watch a ad complete to see walkthrough");
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"WATCH", "Cancel"}));
  const int views_before = views().attached_count();
  ASSERT_TRUE(toolkit().press(0));
  if (GetParam().own_page) {
    EXPECT_EQ(toolkit().rewarded_shown(), 0);
    EXPECT_TRUE(GD_Main::RV_ad_show);
    ASSERT_EQ(views().attached_count(), views_before + 1);
    EXPECT_EQ(views().latest()->address(), kRewardedPage);
  } else {
    EXPECT_EQ(toolkit().rewarded_shown(), 1);
    EXPECT_EQ(views().attached_count(), views_before);
  }
}

TEST_P(WalkthroughOffer, CancelDoesNothing) {
  global().emp_script().ShowRewardedAds();
  const int views_before = views().attached_count();
  ASSERT_TRUE(toolkit().press(1));
  EXPECT_EQ(toolkit().rewarded_shown(), 0);
  EXPECT_EQ(views().attached_count(), views_before);
  EXPECT_EQ(toolkit().open_alerts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, WalkthroughOffer,
                         ::testing::Values(OfferCase{"NetworkWhenNoServer", "", false},
                                           OfferCase{"OwnAds", R"("own_ad_only": "true")", true},
                                           OfferCase{"NetworkInterstitialsOwnVideos",
                                                     R"("rv_own_all_game": "true")", true}),
                         [](const ::testing::TestParamInfo<OfferCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(Mobile, ANetworkVideoWatchedToItsEndOpensTheWalkthrough) {
  launch(PlatformKind::android);
  global().emp_script().ShowRewardedAds();
  toolkit().press(0);
  ASSERT_TRUE(toolkit().finish_rewarded(true));
  EXPECT_EQ(lines_with("Rewarded ad has completed. The user should be rewarded now."), 1);
  ASSERT_EQ(platform().opened_urls().size(), 1u);
  EXPECT_EQ(platform().opened_urls()[0], "https://www.example.com/walkthrough");
  EXPECT_TRUE(toolkit().toasts().empty());
}

TEST_F(Mobile, ANetworkVideoClosedEarlyOnlyShowsTheToast) {
  launch(PlatformKind::android);
  global().emp_script().ShowRewardedAds();
  toolkit().press(0);
  ASSERT_TRUE(toolkit().finish_rewarded(false));
  EXPECT_EQ(toolkit().toasts(),
            (std::vector<std::string>{"Please Watch a ad complete to see walkthrough"}));
  EXPECT_TRUE(platform().opened_urls().empty());
}

TEST_F(Mobile, AVideoThatRanOutBeforeWatchIsPressedIsNotShown) {
  launch(PlatformKind::android);
  global().emp_script().ShowRewardedAds();
  toolkit().set_rewarded_loaded(false);
  toolkit().press(0);
  EXPECT_EQ(toolkit().rewarded_shown(), 0);
}

TEST_F(Mobile, NoVideoLoadedGivesAToastAndExactlyOneNoticeWhenOneLoads) {
  launch(PlatformKind::android);
  toolkit().set_rewarded_loaded(false);
  global().emp_script().ShowRewardedAds();
  EXPECT_EQ(toolkit().toasts(),
            (std::vector<std::string>{"Walkthrough video not available now...please wait"}));
  EXPECT_EQ(toolkit().open_alerts(), 0);
  EXPECT_TRUE(EMP_Script::ad_loaded_msg);
  frames(30);
  EXPECT_EQ(toolkit().open_alerts(), 0);
  toolkit().set_rewarded_loaded(true);
  frames(120);
  ASSERT_EQ(toolkit().open_alerts(), 1);
  EXPECT_EQ(toolkit().top_alert()->title, "Walkthrough Video");
  EXPECT_EQ(toolkit().top_alert()->message, "Walkthrough Video is available now");
  EXPECT_EQ(toolkit().top_alert()->buttons, (std::vector<std::string>{"Got it"}));
  EXPECT_FALSE(EMP_Script::ad_loaded_msg);
  EXPECT_EQ(lines_with("alert \"Walkthrough Video\""), 1);
}

TEST_F(Mobile, RewardedEventsReachTheControllerOnlyWhileItIsActive) {
  launch(PlatformKind::android);
  EXPECT_EQ(game_ad_services().subscribed(), 1);
  toolkit().show_rewarded();
  scene().root().set_active(false);
  EXPECT_EQ(game_ad_services().subscribed(), 0);
  toolkit().finish_rewarded(true);
  EXPECT_TRUE(platform().opened_urls().empty());
  scene().root().set_active(true);
  EXPECT_EQ(game_ad_services().subscribed(), 1);
  EXPECT_EQ(toolkit().handler_sets(), 1);
}

// ---- Quit, banner, share ----

TEST_F(Mobile, TheBackKeyAsksBeforeQuittingAndYesQuits) {
  launch(PlatformKind::android);
  scene().input().push_key(Key::back);
  frames(1);
  const auto* alert = toolkit().top_alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Exit Game");
  EXPECT_EQ(alert->message, "Do you really want to exit?");
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Yes", "No"}));
  toolkit().press(1);
  EXPECT_FALSE(platform().quit_requested()) << "No does nothing";
  scene().input().push_key(Key::back);
  frames(1);
  toolkit().press(0);
  EXPECT_TRUE(platform().quit_requested());
}

TEST_F(Mobile, AnAlertTheToolkitDoesNotMakeHasNoEffect) {
  launch(PlatformKind::android);
  toolkit().set_refuse_alerts(true);
  global().emp_script().Quit_fun();
  global().emp_script().ShowRewardedAds();
  EXPECT_EQ(toolkit().open_alerts(), 0);
  EXPECT_FALSE(toolkit().press(0));
  EXPECT_FALSE(platform().quit_requested());
  EXPECT_EQ(lines_with("ads toolkit: no alert made"), 2);
}

TEST_F(Mobile, AnAlertOrAVideoThatOutlivesItsSceneReachesNothing) {
  launch(PlatformKind::android);
  global().emp_script().Quit_fun();
  global().emp_script().ShowRewardedAds();
  toolkit().press(0);  // WATCH: the network video is on show
  ASSERT_TRUE(toolkit().rewarded_on_show());
  drop_scene();
  ASSERT_EQ(toolkit().open_alerts(), 1);
  EXPECT_TRUE(toolkit().press(0));  // "Yes" on the quit question
  EXPECT_FALSE(platform().quit_requested());
  EXPECT_TRUE(toolkit().finish_rewarded(true));
  EXPECT_TRUE(platform().opened_urls().empty());
}

TEST_F(Mobile, TheBannerShowsAtTheTopLeftOnAndroid) {
  launch(PlatformKind::android);
  global().emp_script().ShowBannerAds();
  EXPECT_EQ(toolkit().banners_shown(), 1);
  EXPECT_EQ(lines_with("banner shown at the top left, standard size"), 1);
}

TEST_F(Mobile, ShareHandsOverTheStoreLinkOnEveryPlatform) {
  for (PlatformKind kind : {PlatformKind::android, PlatformKind::desktop, PlatformKind::web}) {
    launch(kind);
    global().emp_script().Share_Game();
    EXPECT_EQ(toolkit().shared_links(),
              (std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.corvina.escape"}))
        << to_string(kind);
    EXPECT_EQ(lines_with("subject \"\""), 1);
  }
}

class NotOnAPhone : public AdPresentationTest,
                    public ::testing::WithParamInterface<PlatformKind> {};

TEST_P(NotOnAPhone, NothingShowsAndNoScheduleRuns) {
  launch(GetParam(), 120);
  MobileAdController& ads = global().emp_script();
  ads.ShowBannerAds();
  ads.ShowInterestialAds();
  ads.ShowRewardedAds();
  ads.Quit_fun();
  scene().input().push_key(Key::back);
  frames(2);
  EXPECT_EQ(toolkit().interstitials_shown(), 0);
  EXPECT_EQ(toolkit().banners_shown(), 0);
  EXPECT_EQ(toolkit().open_alerts(), 0);
  EXPECT_TRUE(toolkit().toasts().empty());
  EXPECT_EQ(clock(), "clock from the scene");
  EXPECT_EQ(game_ad_services().subscribed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, NotOnAPhone,
                         ::testing::Values(PlatformKind::desktop, PlatformKind::web),
                         [](const ::testing::TestParamInfo<PlatformKind>& p) {
                           return std::string(to_string(p.param));
                         });

TEST_F(Mobile, TheEndScreensInterstitialShowsOnlyWhenLoaded) {
  launch(PlatformKind::android);
  toolkit().set_interstitial_loaded(false);
  global().emp_script().ShowInterestialAds();
  EXPECT_EQ(toolkit().interstitials_shown(), 1);
  toolkit().set_interstitial_loaded(true);
  global().emp_script().ShowInterestialAds();
  EXPECT_EQ(toolkit().interstitials_shown(), 2);
}

}  // namespace
}  // namespace corvina::ads_test
