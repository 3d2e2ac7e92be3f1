#include "core_fixture.h"

#include <sstream>

#include "ads/ads_behaviours.h"
#include "core/Bgmove.h"
#include "core/core_behaviours.h"
#include "core/script_commands.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "interaction/interaction_behaviours.h"
#include "puzzles/puzzles_behaviours.h"
#include "screens/screens_behaviours.h"

namespace corvina::core_test {

void FakeAds::describe(TypeBuilder<FakeAds>&) {}
CORVINA_DEFINE_BEHAVIOUR(FakeAds)
void FakeCapture::describe(TypeBuilder<FakeCapture>&) {}
CORVINA_DEFINE_BEHAVIOUR(FakeCapture)

CoreTest::CoreTest() {
  register_core_behaviours(registry_);
  register_interaction_behaviours(registry_);
  register_screens_behaviours(registry_);
  register_ads_behaviours(registry_);  // the game's own scene carries the ad behaviours
  registry_.add<FakeAds>();
  registry_.add<FakeCapture>();
  // The game's scene, which some tests load, places every kind of puzzle.
  register_puzzles_behaviours(registry_);
  reset_process_state();
  set_ad_services(&ad_calls_);
}

CoreTest::~CoreTest() {
  scene_.reset();
  set_ad_services(nullptr);
  reset_process_state();
}

void CoreTest::reset_process_state() {
  Global::reset_world_state();
  Bgmove::reset_class_state();
  reset_puzzle_class_state();
}

Scene& CoreTest::launch(PlatformKind kind, int count, const std::string& fixture) {
  scene_.reset();
  reset_process_state();
  ad_calls_ = RecordingAdServices();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 11);
  platform_->set_screen_size(screen);
  scene_ = load_scene(fixtures() / fixture, *platform_, registry_);
  begin(count);
  return *scene_;
}

Scene& CoreTest::launch_text(const std::string& json, PlatformKind kind, int count) {
  scene_.reset();
  reset_process_state();
  ad_calls_ = RecordingAdServices();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 11);
  platform_->set_screen_size(screen);
  scene_ = load_scene_text(json, fixtures() / "inline.json", *platform_, registry_);
  begin(count);
  return *scene_;
}

void CoreTest::begin(int count) {
  scene_->camera().set_screen_size(screen);
  scene_->begin();
  frames(count);
}

Node& CoreTest::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) throw std::runtime_error("the fixture scene has no node " + path);
  return *n;
}

void CoreTest::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

void CoreTest::run(const std::string& script) {
  ScriptRunner runner(*scene_, *platform_);
  add_core_script_commands(runner);
  std::istringstream in(script);
  std::ostringstream errors;
  const int code = runner.run(in, "test", errors);
  ASSERT_EQ(code, ScriptRunner::kPassed) << errors.str();
}

}  // namespace corvina::core_test
