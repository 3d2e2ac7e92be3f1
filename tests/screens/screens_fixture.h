#pragma once
// A small world for the end screen's tests: the fixture scene tests/screens/fixtures/
// end_screen.json (a controller naming test servers in its AdHostSettings, a title that draws
// the score, and a "GameComplete" node with three slots and the two fixed buttons) on a
// headless platform of the chosen kind, with canned HTTP answers unless a test installs another
// transport.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_writer.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/canned_transport.h"
#include "screens/GameComplete.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {

// A test file brings PrintTo into the namespace of its case structs with
// `using screens_test::PrintTo;`.
using test_support::CaseName;
using test_support::PrintTo;

/// The list's address on the fixture's distribution host.
inline const std::string kListUrl = "http://distribution.test/corvina_may25/vessa_game.json";
/// "http://pictures.test/N.png".
std::string picture_url(int n);
/// "https://games.test/N/".
std::string game_url(int n);
/// A completed answer with that status and body, at once.
CannedAnswer answer_of(int status, std::string body);
/// A list body of one entry per game number, each with game_url(n) and picture_url(n).
std::string list_of(const std::vector<int>& games);

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest();
  ~ScreensTest() override;

  /// Starts a fresh game on the platform: the controller writes its fresh save and the title
  /// draws the score.
  Scene& launch(PlatformKind kind = PlatformKind::web);
  /// Switches the title off and the end screen on, as the finale does, and runs `frames`
  /// frames: enough for canned answers of every request the screen makes.
  void reach_end_screen(int frames = 12);
  void frames(int count);

  /// Answers the list and one good picture per game number.
  void serve(const std::vector<int>& games);

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }
  Node& node(const std::string& path);
  Node& slot(int k) { return node("GameComplete/game" + std::to_string(k)); }
  GameComplete& screen() { return *node("GameComplete").behaviour<GameComplete>(); }
  /// The slot shows a downloaded picture and its button has listeners.
  bool live(int k);
  /// The slot still shows the fixture's picture and has no listener.
  bool as_scene(int k);
  void click(int k) { slot(k).button()->click(); }

  std::vector<std::string> log_lines_with(const std::string& text) const {
    return platform_->log_lines_with(text);
  }
  /// The page calls other than the saves' SyncFiles.
  std::vector<std::string> page_calls() const {
    return platform_->recording_page().calls_besides_sync();
  }
  /// The addresses asked for that are not the ad configuration's.
  std::vector<std::string> screen_requests() const;
  /// The save file, with every save asked for so far written (saves are written in the
  /// background).
  std::filesystem::path save_path() const {
    save_writer().finish();
    return data_.path() / "corvina_may25.txt";
  }
  const std::filesystem::path& data_folder() const { return data_.path(); }
  static std::filesystem::path fixtures();

  CannedTransport canned;
  /// What the launched platform's requests take (null: its loopback-only default) and the wire
  /// under that default (null: none, so nothing is sent).
  HttpTransport* transport = &canned;
  HttpTransport* wire = nullptr;

 private:
  test_support::TempFolder data_{"corvina-screens"};
  BehaviourRegistry registry_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace corvina::screens_test
