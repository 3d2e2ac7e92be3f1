#pragma once
// The phone's ad presentation and the own ad pages on a small scene: a controller whose
// EMP_Script field names the "ads" node, the coordinator GD_Main on the root (where the
// original game kept it), the ad node template "gd_mc" and the maker's host "http://maker.test".
// The ads toolkit and the web views are the simulations; the mobile configuration is canned,
// so a test picks the ad decision ("admob" when the server cannot be reached).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/EMP_Script.h"
#include "core/global.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/canned_transport.h"
#include "platform/simulated/simulated_ads_toolkit.h"
#include "platform/simulated/simulated_web_view.h"
#include "tests/support/temp_folder.h"

namespace corvina::ads_test {

inline constexpr const char* kMobileConfig =
    "http://maker.test/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/"
    "Android_Ad.json";
inline constexpr const char* kInterstitialPage =
    "http://maker.test/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/Ita_Ad.html";
inline constexpr const char* kRewardedPage =
    "http://maker.test/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/RV_Ad.html";

/// The mobile configuration's first record, as the server sends it.
std::string mobile_config(const std::string& fields);

class AdPresentationTest : public ::testing::Test {
 protected:
  AdPresentationTest();
  ~AdPresentationTest() override;

  /// Starts the fixture scene on the platform and runs `frames` frames, enough for the ad
  /// decision to be made.
  void launch(PlatformKind kind, int frames = 3, Vec2 screen = {800, 480});
  void frames(int count);
  /// Runs frames until `done` or `max_frames`; returns whether `done` came true.
  bool frames_until(const std::function<bool()>& done, int max_frames);

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }
  Global& global() { return *Global::find(scene_->root()); }
  EMP_Script& emp() { return *scene_->root().find_child("ads")->behaviour<EMP_Script>(); }
  std::string clock() const;
  SimulatedAdsToolkit& toolkit() { return platform_->simulated().ads_toolkit; }
  SimulatedWebViews& views() { return platform_->simulated().web_views; }
  /// The root's children named "gd_ad_mc" that are not on their way out.
  std::vector<Node*> ad_nodes();
  float volume() const { return platform_->recording_audio().master_volume(); }
  int lines_with(const std::string& text) const;
  /// Hands the latest web view a message from its page; fails the test when none is open.
  void page_sends(const std::string& raw);
  /// Tears the scene down as a whole, the platform and the simulations staying.
  void drop_scene() { scene_.reset(); }

  CannedTransport canned;
  BehaviourRegistry registry;

 private:
  static void reset_process_state();
  test_support::TempFolder data_{"corvina-adpages"};
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::ads_test
