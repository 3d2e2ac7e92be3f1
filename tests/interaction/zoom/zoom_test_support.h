#pragma once
// A small world for the tests of close-ups, doors and click buttons: a fixture scene from
// tests/interaction/zoom/fixtures loaded with the game's core and interaction behaviours and
// two stand-ins (a number lock that records its key presses, an ad controller that counts its
// calls), on a headless platform of the test's choosing with its own data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../support/case_names.h"
#include "../../support/scene_probe.h"
#include "core/ad_services.h"
#include "core/mobile_ad_controller.h"
#include "core/save/save_data.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "engine/type_builder.h"
#include "interaction/Click_fun.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::zoom_test {

/// Stands in for the puzzles' number lock: it keeps the names of the keys pressed on it.
class NumberLock : public Behaviour, public NumberLockKeys {
  CORVINA_BEHAVIOUR(NumberLock);

 public:
  std::vector<std::string> pressed;
  void click_fun(Node& clk_node) override { pressed.push_back(clk_node.name()); }
};

/// Stands in for the mobile ad and dialog controller on the `EMP_Script` node.
class RecordingAds : public Behaviour, public MobileAdController {
  CORVINA_BEHAVIOUR(RecordingAds);

 public:
  int rewarded_offers = 0;
  int shares = 0;
  void run_wake_steps() override {}
  void ita_ad_call() override {}
  void own_ita_call() override {}
  void Quit_fun() override {}
  void ShowBannerAds() override {}
  void ShowInterestialAds() override {}
  void ShowRewardedAds() override { ++rewarded_offers; }
  void Share_Game() override { ++shares; }
};

/// Counts the web ads asked for; installed for the process while a test runs.
class CountingAdServices : public AdServices {
 public:
  int web_ads = 0;
  void check_website(Global&, int) override {}
  void android_ad_deside(Global&) override {}
  void play_web_ad(Global&) override { ++web_ads; }
};

/// The headless platform, also keeping the hot spot and mode of the latest cursor change.
class CursorRecordingPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) override {
    HeadlessPlatform::set_cursor(image, hot_spot, mode);
    ++cursor_changes;
    last_hot_spot = hot_spot;
    last_mode = mode;
  }
  int cursor_changes = 0;
  Vec2 last_hot_spot;
  CursorMode last_mode = CursorMode::automatic;
};

class ZoomWorld {
 public:
  /// Resets the world state and every class-wide field these behaviours keep.
  explicit ZoomWorld(PlatformKind kind = PlatformKind::desktop, Vec2 screen = {800, 480});
  ~ZoomWorld();

  /// Loads fixtures/NAME and begins it. Flags set before this are what start-up reads.
  Scene& load(const std::string& name);
  Scene& scene() { return *scene_; }
  CursorRecordingPlatform& platform() { return *platform_; }
  CountingAdServices& ad_services() { return ads_; }

  /// The node at a slash path from the root; fails the test when it is missing.
  Node& node(const std::string& path);
  bool active(const std::string& path) { return node(path).active_in_hierarchy(); }

  void frames(int count);
  void seconds(float s);
  /// Pointer events at the centre of the node's collider, each followed by one frame.
  void press(const std::string& path);
  void release();
  void move_onto(const std::string& path);
  void move_to_world(Vec2 world);
  /// Press, a frame, release, a frame.
  void tap(const std::string& path);

  /// How many times the named sound has been started.
  int plays(const std::string& sound);
  /// The progress in the save file now on disk; fails the test when there is none.
  SaveData saved();
  bool save_file_exists();
  void remove_save_file();

  /// Opens inner view r over whatever shows, as pressing an inventory item does: the picture
  /// `item` is hidden and kept, the close-up and the room are switched off, and "zoom_close",
  /// "ibg" and "inner<r>" are switched on.
  void open_inner_view(int r, const std::string& item);

 private:
  Vec2 aim(Node& n);
  void pointer(PointerEvent::Kind kind, Vec2 screen);

  test_support::TempFolder data_{"corvina-zoom"};
  std::unique_ptr<CursorRecordingPlatform> platform_;
  BehaviourRegistry registry_;
  CountingAdServices ads_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::zoom_test

namespace corvina::zoom_test {

// Shared with the other gameplay tests. A test file brings PrintTo into the namespace of its case
// structs with `using zoom_test::PrintTo;`.
using test_support::CaseName;
using test_support::near;
using test_support::PrintTo;

}  // namespace corvina::zoom_test
