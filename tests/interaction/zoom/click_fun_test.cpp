// Click buttons: the press animation, the shared press gate, every action of the click table
// on each platform branch, the sound switch and the keys of a number lock.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/global.h"
#include "interaction/Click_fun.h"
#include "zoom_test_support.h"

namespace corvina::zoom_test {
namespace {

using zoom_test::PrintTo;

std::vector<std::string> new_tabs(ZoomWorld& w) {
  std::vector<std::string> tabs;
  for (const std::string& call : w.platform().recording_page().calls())
    if (call.starts_with("new tab: ")) tabs.push_back(call.substr(9));
  return tabs;
}

bool logged(ZoomWorld& w, const std::string& line) {
  const auto& lines = w.platform().log_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ClickButton : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load("doors_and_buttons.json");
    w.frames(1);
  }
  ZoomWorld w;
};

TEST_F(ClickButton, PressShrinksToNinetyPercentAndReleaseRestores) {
  w.press("Bg1/sound");
  EXPECT_EQ(Click_fun::clk_enable, 1);
  EXPECT_TRUE(near(Click_fun::pressed_scale(), {1.5f, 1.5f, 1}));
  w.seconds(0.1f);
  EXPECT_TRUE(near(w.node("Bg1/sound").local_scale(), {1.35f, 1.35f, 1}));
  w.release();
  w.seconds(0.1f);
  EXPECT_TRUE(near(w.node("Bg1/sound").local_scale(), {1.5f, 1.5f, 1}));
}

TEST_F(ClickButton, ASecondButtonWithinPointTwoSecondsOfTheReleaseDoesNothing) {
  w.tap("Bg1/sound");
  EXPECT_FALSE(Global::mouse_enabled);
  w.tap("Bg1/Web_logo");
  w.seconds(0.1f);
  EXPECT_TRUE(w.platform().opened_urls().empty());
  EXPECT_TRUE(near(w.node("Bg1/Web_logo").local_scale(), {1, 1, 1})) << "a refused press";

  w.seconds(0.1f);
  EXPECT_TRUE(Global::mouse_enabled);
  EXPECT_EQ(Click_fun::clk_enable, 0);
  w.tap("Bg1/Web_logo");
  EXPECT_EQ(w.platform().opened_urls(), std::vector<std::string>{std::string(kMakerWebSite)});
}

TEST_F(ClickButton, APressWhileInputIsClosedIsRefused) {
  Global::mouse_enabled = false;
  w.press("Bg1/plain_button");
  EXPECT_EQ(Click_fun::clk_enable, 0);
}

TEST_F(ClickButton, SoundSwitchesTheGameSilentAndBack) {
  w.tap("Bg1/sound");
  EXPECT_FLOAT_EQ(w.platform().recording_audio().master_volume(), 0);
  EXPECT_FALSE(w.platform().audio().paused()) << "silent, not paused";
  EXPECT_TRUE(w.node("Bg1/sound/off").active_self());
  w.seconds(0.2f);
  w.tap("Bg1/sound");
  EXPECT_FLOAT_EQ(w.platform().recording_audio().master_volume(), 1);
  EXPECT_FALSE(w.node("Bg1/sound/off").active_self());
}

TEST_F(ClickButton, NumberLockKeysGoToTheLockWithoutThePressAnimation) {
  auto* lock = w.node("Bg1/lock").behaviour<NumberLock>();
  w.press("Bg1/lock/k1");
  w.seconds(0.1f);
  EXPECT_TRUE(near(w.node("Bg1/lock/k1").local_scale(), {2, 2, 1}));
  w.remove_save_file();
  w.release();
  EXPECT_EQ(lock->pressed, std::vector<std::string>{"k1"});
  EXPECT_EQ(w.plays("Clk_snd"), 0) << "the lock plays its own sound";
  EXPECT_TRUE(w.save_file_exists());
  EXPECT_FALSE(Global::mouse_enabled);
  w.seconds(0.2f);
  w.tap("Bg1/lock/k2");
  EXPECT_EQ(lock->pressed, (std::vector<std::string>{"k1", "k2"}));
}

TEST_F(ClickButton, AReleaseAfterARefusedPressActsWithTheAcceptedPresssScale) {
  // The accepted press's release is refused, so the gate stays taken...
  w.press("Bg1/sound");
  Global::mouse_enabled = false;
  w.release();
  EXPECT_EQ(Click_fun::clk_enable, 1);
  EXPECT_FALSE(w.node("Bg1/sound/off").active_self());
  // ... and the next button's release acts, restoring the scale kept by that press.
  Global::mouse_enabled = true;
  w.press("Bg1/plain_button");
  w.seconds(0.1f);
  EXPECT_TRUE(near(w.node("Bg1/plain_button").local_scale(), {1, 1, 1}));
  w.release();
  EXPECT_FALSE(Global::mouse_enabled);
  w.seconds(0.1f);
  EXPECT_TRUE(near(w.node("Bg1/plain_button").local_scale(), {1.5f, 1.5f, 1}));
}

// ---- The click table ----

struct ActionCase {
  const char* name;
  const char* button;
  PlatformKind kind;
  const char* domain;  // the hosting page's domain; null leaves the maker's own
  int clk_sounds;
  std::vector<std::string> urls;  // opened in the system browser
  std::vector<std::string> tabs;  // opened in a new browser tab by the hosting page
  int shares, rewarded_offers, web_ads;
  const char* log;  // a line the action logs, or null
};

class ClickAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ClickAction, RunsTheActionOfTheButtonsNameThenSavesAndClosesInputFor02Seconds) {
  const ActionCase& c = GetParam();
  ZoomWorld w(c.kind);
  w.load("doors_and_buttons.json");
  w.frames(1);
  Global* global = Global::find(w.scene().root());
  if (c.domain) global->vessa_call(c.domain);
  w.remove_save_file();
  auto* ads = dynamic_cast<RecordingAds*>(&global->emp_script());
  ASSERT_NE(ads, nullptr);

  w.tap(std::string("Bg1/") + c.button);

  EXPECT_EQ(w.plays("Clk_snd"), c.clk_sounds);
  EXPECT_EQ(w.platform().opened_urls(), c.urls);
  EXPECT_EQ(new_tabs(w), c.tabs);
  EXPECT_EQ(ads->shares, c.shares);
  EXPECT_EQ(ads->rewarded_offers, c.rewarded_offers);
  EXPECT_EQ(w.ad_services().web_ads, c.web_ads);
  if (c.log) {
    EXPECT_TRUE(logged(w, c.log)) << c.log;
  }
  EXPECT_TRUE(w.save_file_exists());
  EXPECT_FALSE(Global::mouse_enabled);
  w.seconds(0.2f);
  EXPECT_TRUE(Global::mouse_enabled);
  EXPECT_EQ(Click_fun::clk_enable, 0);
}

const std::string kStore = "https://store.example/corvina";
const std::string kVideo = "https://video.example/corvina-walkthrough";
const std::string kSite{kMakerWebSite};
using K = PlatformKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickAction,
    ::testing::Values(
        ActionCase{"ShareAnywhere", "share", K::desktop, nullptr, 1, {}, {}, 1, 0, 0, nullptr},
        ActionCase{
            "WebLogoOnDesktop", "Web_logo", K::desktop, nullptr, 0, {kSite}, {}, 0, 0, 0, nullptr},
        ActionCase{"WebLogoOnWeb", "Web_logo", K::web, nullptr, 0, {}, {kSite}, 0, 0, 0, nullptr},
        ActionCase{"StoreLinkOnAndroid",
                   "Android_link",
                   K::android,
                   nullptr,
                   0,
                   {kStore},
                   {},
                   0,
                   0,
                   0,
                   nullptr},
        ActionCase{
            "StoreLinkOnWeb", "Android_link", K::web, nullptr, 0, {}, {kStore}, 0, 0, 0, nullptr},
        ActionCase{"WalkthroughOnMakersSite",
                   "Walkthrough",
                   K::web,
                   nullptr,
                   0,
                   {},
                   {kVideo},
                   0,
                   0,
                   0,
                   "bxm_www"},
        ActionCase{"WalkthroughOnAnotherSite",
                   "Walkthrough",
                   K::web,
                   "portal.example",
                   0,
                   {},
                   {kVideo},
                   0,
                   0,
                   1,
                   "w_ad_calling"},
        ActionCase{"WalkthroughOnAndroid",
                   "Walkthrough",
                   K::android,
                   nullptr,
                   0,
                   {},
                   {},
                   0,
                   1,
                   0,
                   nullptr},
        ActionCase{"WalkthroughOnDesktop",
                   "Walkthrough",
                   K::desktop,
                   nullptr,
                   0,
                   {},
                   {},
                   0,
                   0,
                   0,
                   nullptr},
        ActionCase{
            "BarScrollButton", "ipanel_down", K::desktop, nullptr, 1, {}, {}, 0, 0, 0, nullptr},
        ActionCase{
            "AnyOtherName", "plain_button", K::desktop, nullptr, 0, {}, {}, 0, 0, 0, nullptr}),
    CaseName());

}  // namespace
}  // namespace corvina::zoom_test
