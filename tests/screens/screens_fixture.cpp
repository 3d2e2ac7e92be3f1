#include "screens_fixture.h"

#include "ads/ad_configuration.h"
#include "ads/ads_behaviours.h"
#include "core/ad_services.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "screens/screens_behaviours.h"
#include "screens/solid_png.h"

namespace corvina::screens_test {

std::string picture_url(int n) {
  return "http://pictures.test/" + std::to_string(n) + ".png";
}
std::string game_url(int n) {
  return "https://games.test/" + std::to_string(n) + "/";
}
CannedAnswer answer_of(int status, std::string body) {
  return {.outcome = HttpOutcome::completed,
          .status = status,
          .body = std::move(body),
          .location = "",
          .polls_before_end = 0};
}
std::string list_of(const std::vector<int>& games) {
  std::string body = "[";
  for (size_t i = 0; i < games.size(); ++i)
    body += std::string(i ? ", " : "") + R"({"Gameurl": ")" + game_url(games[i]) +
            R"(", "IconUrl": ")" + picture_url(games[i]) + R"("})";
  return body + "]";
}

ScreensTest::ScreensTest() {
  register_core_behaviours(registry_);
  register_screens_behaviours(registry_);
  register_ads_behaviours(registry_);
}

ScreensTest::~ScreensTest() {
  scene_.reset();
  set_ad_services(nullptr);
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
}

std::filesystem::path ScreensTest::fixtures() {
  return std::filesystem::path(CORVINA_TEST_DIR) / "screens/fixtures";
}

Scene& ScreensTest::launch(PlatformKind kind) {
  scene_.reset();
  Global::reset_world_state();
  AdConfiguration::reset_class_state();
  platform_ = std::make_unique<HeadlessPlatform>(kind, data_.path(), 7);
  platform_->set_http_transport(transport);
  platform_->set_wire_transport(wire);
  scene_ = load_scene(fixtures() / "end_screen.json", *platform_, registry_);
  scene_->begin();
  frames(3);
  return *scene_;
}

void ScreensTest::reach_end_screen(int count) {
  node("Title").set_active(false);
  node("GameComplete").set_active(true);
  frames(count);
}

void ScreensTest::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

void ScreensTest::serve(const std::vector<int>& games) {
  canned.answer(kListUrl, 200, list_of(games));
  for (const int n : games) canned.answer(picture_url(n), 200, solid_png(8, 6, 200, 40, 40));
}

Node& ScreensTest::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) throw std::runtime_error("no node " + path);
  return *n;
}

bool ScreensTest::live(int k) {
  const Texture& t = slot(k).raw_image()->texture;
  return t.full_path.starts_with((data_.path() / GameComplete::kPictureFolder).string()) &&
         std::filesystem::exists(t.full_path) && !slot(k).button()->on_click.empty();
}

bool ScreensTest::as_scene(int k) {
  return slot(k).raw_image()->texture.path == "slot.png" && slot(k).button()->on_click.empty();
}

std::vector<std::string> ScreensTest::screen_requests() const {
  std::vector<std::string> found;
  for (const std::string& url : canned.requests())
    if (url.find("Ad_Controller") == std::string::npos &&
        url.find("Android_Ad") == std::string::npos)
      found.push_back(url);
  return found;
}

}  // namespace corvina::screens_test
