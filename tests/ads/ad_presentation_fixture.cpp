#include "ad_presentation_fixture.h"

#include "ads/GD_AD.h"
#include "ads/GD_Main.h"
#include "ads/ad_configuration.h"
#include "ads/ads_behaviours.h"
#include "ads/mobile_ad_services.h"
#include "core/ad_services.h"
#include "core/core_behaviours.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"

namespace corvina::ads_test {

std::string mobile_config(const std::string& fields) {
  return "[{" + fields + "}]";
}

AdPresentationTest::AdPresentationTest() {
  register_core_behaviours(registry);
  register_ads_behaviours(registry);
  reset_process_state();
}

AdPresentationTest::~AdPresentationTest() {
  scene_.reset();
  set_ad_services(nullptr);
  reset_process_state();
}

void AdPresentationTest::reset_process_state() {
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
  EMP_Script::reset_class_state();
  GD_Main::reset_class_state();
  GD_AD::reset_class_state();
  game_ad_services().reset();
}

void AdPresentationTest::launch(PlatformKind kind, int count, Vec2 screen) {
  scene_.reset();
  reset_process_state();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 5);
  platform_->set_http_transport(&canned);
  platform_->set_screen_size(screen);
  scene_ = load_scene(std::filesystem::path(CORVINA_TEST_DIR) / "ads/fixtures/ad_presentation.json",
                      *platform_, registry);
  scene_->begin();
  frames(count);
}

void AdPresentationTest::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

bool AdPresentationTest::frames_until(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    frames(1);
  }
  return done();
}

std::string AdPresentationTest::clock() const {
  return scene_->root().find("ads/clock_txt")->text()->text;
}

std::vector<Node*> AdPresentationTest::ad_nodes() {
  std::vector<Node*> found;
  for (const auto& child : scene_->root().children())
    if (child->name() == "gd_ad_mc" && !child->destroy_pending()) found.push_back(child.get());
  return found;
}

int AdPresentationTest::lines_with(const std::string& text) const {
  int n = 0;
  for (const std::string& line : platform_->log_lines())
    n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

void AdPresentationTest::page_sends(const std::string& raw) {
  SimulatedWebView* view = views().latest();
  ASSERT_NE(view, nullptr) << "no web view is open to send '" << raw << "'";
  view->deliver(raw);
}

}  // namespace corvina::ads_test
