#pragma once
// A small world for the ad configuration's tests: a controller on the root with the title and
// the distribution service's "GameDistribution" node, run on a headless platform of the chosen
// kind, with the game's ad services installed and the HTTP transport of the test's choice
// (canned answers unless a test installs another).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_configuration.h"
#include "core/global.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/canned_transport.h"
#include "tests/support/temp_folder.h"

namespace corvina::ads_test {

/// The servers a test scene names in its AdHostSettings.
struct Hosts {
  std::string maker = "http://maker.test";
  std::string distribution = "http://distribution.test";
  std::string game_id = "corvina_may25";

  std::string web_first_try() const;
  std::string web_second_try() const;
  std::string mobile() const;
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest();
  ~AdsTest() override;

  /// The test scene's text; with hosts, the root carries AdHostSettings naming them.
  static std::string scene_text(const std::optional<Hosts>& hosts);
  /// Starts a fresh game (world state and the ad services' state back to their start) and
  /// runs `frames` frames.
  Scene& launch(PlatformKind kind, const std::optional<Hosts>& hosts = Hosts{}, int frames = 3);
  void frames(int count);
  void wait_seconds(float seconds);
  /// Runs frames, with a short pause between them, until `done` or a bound is reached; for
  /// requests to a real server, which end on their own clock.
  void frames_until(const std::function<bool()>& done);

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }
  Global& global() { return *Global::find(scene_->root()); }
  Node& kit() { return *scene_->root().find_child("GameDistribution"); }
  std::vector<std::string> log_lines_with(const std::string& text) const {
    return platform_->log_lines_with(text);
  }
  /// The log lines from the first that contains `from` on, for order checks.
  std::vector<std::string> log_from(const std::string& from) const;
  /// The page calls other than the save's SyncFiles.
  std::vector<std::string> page_calls() const {
    return platform_->recording_page().calls_besides_sync();
  }
  void drop_scene() { scene_.reset(); }

  CannedTransport canned;
  /// What the launched platform's requests take (null: its loopback-only default) and the wire
  /// under that default (null: none, so nothing is sent).
  HttpTransport* transport = &canned;
  HttpTransport* wire = nullptr;
  BehaviourRegistry registry;

 private:
  test_support::TempFolder data_{"corvina-ads"};
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::ads_test
