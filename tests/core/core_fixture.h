#pragma once
// A small world for the game core's tests: the fixture scene tests/core/fixtures/world.json (a
// controller, four rooms with arrows and room-change nodes, a title, sounds with a duplicate
// name) run on a headless platform, with stand-ins for the ad controller and the screen capture.
// The game's puzzles are registered, since some tests load the game's own scene. Launches share
// one data folder, so a test can quit and launch again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ad_services.h"
#include "core/global.h"
#include "core/mobile_ad_controller.h"
#include "core/save/save_writer.h"
#include "core/screen_capture.h"
#include "corvina_paths.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "engine/type_builder.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::core_test {

/// Names a parameterised case after the `name` field of its parameter.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

/// Counts what the controller asks of the mobile ad controller.
class FakeAds : public Behaviour, public MobileAdController {
  CORVINA_BEHAVIOUR(FakeAds);

 public:
  int wake_steps = 0, ita_calls = 0, own_ita_calls = 0, quit_calls = 0, banners = 0;
  void run_wake_steps() override { ++wake_steps; }
  void ita_ad_call() override { ++ita_calls; }
  void own_ita_call() override { ++own_ita_calls; }
  void Quit_fun() override { ++quit_calls; }
  void ShowBannerAds() override { ++banners; }
  void ShowInterestialAds() override {}
  void ShowRewardedAds() override {}
  void Share_Game() override {}
};

/// Records the controller's calls into the advertising code.
class RecordingAdServices : public AdServices {
 public:
  std::vector<int> check_website_calls;
  int android_decisions = 0, web_ads = 0, subscribed = 0, unsubscribed = 0;
  std::vector<std::string> toasts;
  void check_website(Global&, int val) override { check_website_calls.push_back(val); }
  void android_ad_deside(Global&) override { ++android_decisions; }
  void play_web_ad(Global&) override { ++web_ads; }
  void subscribe_rewarded(Global&) override { ++subscribed; }
  void unsubscribe_rewarded(Global&) override { ++unsubscribed; }
  void show_toast(Global&, std::string_view message) override { toasts.emplace_back(message); }
};

/// Counts capture requests.
class FakeCapture : public Behaviour, public ScreenCapture {
  CORVINA_BEHAVIOUR(FakeCapture);

 public:
  int captures = 0;
  void Capture() override { ++captures; }
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  /// Starts the game as a fresh process would: world state and class-wide state back to their
  /// initial values, the scene loaded and begun, and `frames` frames run.
  Scene& launch(PlatformKind kind = PlatformKind::desktop, int frames = 2,
                const std::string& fixture = "world.json");
  /// The same from scene text instead of a fixture file.
  Scene& launch_text(const std::string& json, PlatformKind kind = PlatformKind::desktop,
                     int frames = 2);

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }
  Global& global() { return *Global::find(scene_->root()); }
  Node& node(const std::string& path);
  FakeAds& ads() { return *node("ads").behaviour<FakeAds>(); }
  /// What the controller asked of the advertising code since the latest launch.
  RecordingAdServices& ad_calls() { return ad_calls_; }

  void frames(int count);
  /// Runs headless script lines (tap, press, release, expect ...) against the running scene and
  /// fails the test with the runner's message when they do not pass.
  void run(const std::string& script);
  /// The log lines that contain `text`.
  std::vector<std::string> log_lines_with(const std::string& text) const {
    return platform_->log_lines_with(text);
  }

  const std::filesystem::path& data_folder() const { return data_.path(); }
  /// The save file, with every save asked for so far written (saves are written in the
  /// background).
  std::filesystem::path save_path() const {
    save_writer().finish();
    return data_.path() / "corvina_may25.txt";
  }
  static std::filesystem::path fixtures() {
    return std::filesystem::path(CORVINA_TEST_DIR) / "core/fixtures";
  }

  /// Set before launch to run on another screen size.
  Vec2 screen{800, 480};

 private:
  void reset_process_state();
  void begin(int frames);

  test_support::TempFolder data_{"corvina-core"};
  RecordingAdServices ad_calls_;
  BehaviourRegistry registry_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::core_test
