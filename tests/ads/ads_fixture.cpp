#include "ads_fixture.h"

#include <chrono>
#include <thread>

#include "ads/ads_behaviours.h"
#include "core/ad_services.h"
#include "core/core_behaviours.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"

namespace corvina::ads_test {

std::string Hosts::web_first_try() const {
  return distribution + "/" + game_id + "/Ad_Controller.json";
}
std::string Hosts::web_second_try() const {
  return maker + "/games/Vessa3D/JSON/Ad_Controller.json";
}
std::string Hosts::mobile() const {
  return maker + "/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/Android_Ad.json";
}

AdsTest::AdsTest() {
  register_core_behaviours(registry);
  register_ads_behaviours(registry);
}

AdsTest::~AdsTest() {
  scene_.reset();
  set_ad_services(nullptr);
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
}

std::string AdsTest::scene_text(const std::optional<Hosts>& hosts) {
  std::string settings;
  if (hosts)
    settings = R"(, {"type": "AdHostSettings", "fields": {"maker_host": ")" + hosts->maker +
               R"(", "distribution_host": ")" + hosts->distribution +
               R"(", "distribution_game_id": ")" + hosts->game_id + R"("}})";
  return R"({"format": 1, "root": {"name": "Canvas", "behaviours": [{"type": "Global"})" +
         settings +
         R"(], "children": [{"name": "Title", "active": false},
                            {"name": "GameDistribution", "active": false}]}})";
}

Scene& AdsTest::launch(PlatformKind kind, const std::optional<Hosts>& hosts, int count) {
  scene_.reset();
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 5);
  platform_->set_http_transport(transport);
  platform_->set_wire_transport(wire);
  scene_ = load_scene_text(scene_text(hosts), data_.path() / "ads.json", *platform_, registry);
  scene_->begin();
  frames(count);
  return *scene_;
}

void AdsTest::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

void AdsTest::wait_seconds(float seconds) {
  frames(static_cast<int>(seconds / ScriptRunner::kFrameSeconds + 0.5f));
}

void AdsTest::frames_until(const std::function<bool()>& done) {
  for (int i = 0; i < 20000 && !done(); ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done()) << "the requests did not end";
}

std::vector<std::string> AdsTest::log_from(const std::string& from) const {
  const auto& lines = platform_->log_lines();
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(from) != std::string::npos; });
  return {it, lines.end()};
}

}  // namespace corvina::ads_test
