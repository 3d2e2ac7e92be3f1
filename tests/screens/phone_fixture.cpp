#include "phone_fixture.h"

#include <fstream>
#include <iterator>

#include "ads/EMP_Script.h"
#include "ads/ad_configuration.h"
#include "ads/ads_behaviours.h"
#include "core/ad_services.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "screens/screens_behaviours.h"

namespace corvina::screens_test {

PhoneScreensTest::PhoneScreensTest() {
  register_core_behaviours(registry_);
  register_screens_behaviours(registry_);
  register_ads_behaviours(registry_);
  reset_process_state();
}

PhoneScreensTest::~PhoneScreensTest() {
  scene_.reset();
  set_ad_services(nullptr);
  reset_process_state();
}

void PhoneScreensTest::reset_process_state() {
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
  EMP_Script::reset_class_state();
  ScreenshotManager::reset_class_state();
}

void PhoneScreensTest::use_grabber(ScreenGrabber* grabber) {
  grabber_in_place_ = grabber;
  if (platform_) platform_->set_screen_grabber(grabber);
}

std::string PhoneScreensTest::fixture_text() {
  std::ifstream in(std::filesystem::path(CORVINA_TEST_DIR) / "screens/fixtures/phone_end.json");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Scene& PhoneScreensTest::launch(PlatformKind kind, const std::string& scene_text) {
  scene_.reset();
  reset_process_state();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 11);
  platform_->set_http_transport(&canned_);
  platform_->set_screen_grabber(grabber_in_place_);
  scene_ =
      load_scene_text(scene_text.empty() ? fixture_text() : scene_text,
                      std::filesystem::path(CORVINA_TEST_DIR) / "screens/fixtures/phone_end.json",
                      *platform_, registry_);
  scene_->begin();
  frames(3);
  return *scene_;
}

void PhoneScreensTest::reach_end_screen(int count) {
  node("Title").set_active(false);
  node("AndroidComplete").set_active(true);
  frames(count);
}

void PhoneScreensTest::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

Node& PhoneScreensTest::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) throw std::runtime_error("no node " + path);
  return *n;
}

}  // namespace corvina::screens_test
