#pragma once
// A small world for the phone's end screen and the live screen capture: the fixture scene
// tests/screens/fixtures/phone_end.json (a controller with an ad controller and a capture node,
// a title that draws the score, a room "Bg1" switched off, and an "AndroidComplete" node with
// its score, message field and two buttons) on a headless platform of the chosen kind. The
// ads toolkit, the screen grabber and the capture notification start as in a fresh process.
//
// The capture node's component pictures 400 x 320 (switched off) and 200 x 160; its container
// is 240 high, so a finished capture fits at 1.5.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/save_writer.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/canned_transport.h"
#include "platform/simulated/simulated_ads_toolkit.h"
#include "platform/simulated/simulated_screen_grabber.h"
#include "screens/AndroidComplete.h"
#include "screens/MyScreenShot.h"
#include "screens/ScreenshotManager.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {

class PhoneScreensTest : public ::testing::Test {
 protected:
  PhoneScreensTest();
  ~PhoneScreensTest() override;

  /// Starts a fresh game (the title draws the score, a fresh save is written) from the fixture,
  /// or from `scene_text` when given.
  Scene& launch(PlatformKind kind = PlatformKind::android, const std::string& scene_text = "");
  /// Switches the title off and the phone's end screen on, as the finale does on Android.
  void reach_end_screen(int frames = 2);
  void frames(int count);

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }
  Node& node(const std::string& path);
  AndroidComplete& end_screen() { return *node("AndroidComplete").behaviour<AndroidComplete>(); }
  MyScreenShot& capture() { return *node("ScreenShot").behaviour<MyScreenShot>(); }
  SimulatedAdsToolkit& toolkit() { return platform_->simulated().ads_toolkit; }
  SimulatedScreenGrabber& grabber() { return platform_->simulated().screen_grabber; }
  /// A grabber in place of the simulation, on this and every later launch.
  void use_grabber(ScreenGrabber* grabber);
  std::vector<std::string> log_lines_with(const std::string& text) const {
    return platform_->log_lines_with(text);
  }
  /// The save file, with every save asked for so far written (saves are written in the
  /// background).
  std::filesystem::path save_path() const {
    save_writer().finish();
    return data_.path() / "corvina_may25.txt";
  }
  const std::filesystem::path& data_folder() const { return data_.path(); }
  static std::string fixture_text();

 private:
  void reset_process_state();

  CannedTransport canned_;
  ScreenGrabber* grabber_in_place_ = nullptr;
  test_support::TempFolder data_{"corvina-phone"};
  BehaviourRegistry registry_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::screens_test
