#include "zoom_test_support.h"

#include <gtest/gtest.h>

#include "core/Bgmove.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "interaction/Door_script.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/interaction_behaviours.h"

namespace corvina::zoom_test {

void NumberLock::describe(TypeBuilder<NumberLock>&) {}
CORVINA_DEFINE_BEHAVIOUR(NumberLock)

void RecordingAds::describe(TypeBuilder<RecordingAds>&) {}
CORVINA_DEFINE_BEHAVIOUR(RecordingAds)

namespace {

std::filesystem::path fixtures() {
  return std::filesystem::path(CORVINA_TEST_DIR) / "interaction/zoom/fixtures";
}

}  // namespace

ZoomWorld::ZoomWorld(PlatformKind kind, Vec2 screen) {
  Global::reset_world_state();
  Zoom_Touch::reset_class_state();
  Door_script::reset_class_state();
  Click_fun::reset_class_state();
  Bgmove::reset_class_state();
  platform_ = std::make_unique<CursorRecordingPlatform>(kind, data_.path(), 11);
  platform_->set_screen_size(screen);
  register_core_behaviours(registry_);
  register_interaction_behaviours(registry_);
  registry_.add<NumberLock>();
  registry_.add<RecordingAds>();
  set_ad_services(&ads_);
}

ZoomWorld::~ZoomWorld() {
  scene_.reset();
  set_ad_services(nullptr);
}

Scene& ZoomWorld::load(const std::string& name) {
  scene_ = load_scene(fixtures() / name, *platform_, registry_);
  scene_->camera().set_screen_size(platform_->screen_size());
  scene_->begin();
  return *scene_;
}

Node& ZoomWorld::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) ADD_FAILURE() << "no node '" << path << "' in the fixture";
  return n ? *n : scene_->root();
}

void ZoomWorld::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(1.0f / 60.0f);
}

void ZoomWorld::seconds(float s) {
  frames(static_cast<int>(s * 60 + 0.5f));
}

Vec2 ZoomWorld::aim(Node& n) {
  return test_support::aim_at(*scene_, n);
}

void ZoomWorld::pointer(PointerEvent::Kind kind, Vec2 screen) {
  scene_->input().push_pointer({kind, screen});
  frames(1);
}

void ZoomWorld::press(const std::string& path) {
  pointer(PointerEvent::Kind::press, aim(node(path)));
}

void ZoomWorld::release() {
  pointer(PointerEvent::Kind::release, scene_->input().pointer_screen());
}

void ZoomWorld::move_onto(const std::string& path) {
  pointer(PointerEvent::Kind::move, aim(node(path)));
}

void ZoomWorld::move_to_world(Vec2 world) {
  pointer(PointerEvent::Kind::move, scene_->camera().world_to_screen({world.x, world.y, 0}));
}

void ZoomWorld::tap(const std::string& path) {
  press(path);
  release();
}

int ZoomWorld::plays(const std::string& sound) {
  return test_support::sound_plays(*scene_, *platform_, sound);
}

SaveData ZoomWorld::saved() {
  return test_support::saved_progress(*scene_);
}

bool ZoomWorld::save_file_exists() {
  return std::filesystem::exists(Global::find(scene_->root())->save_path());
}

void ZoomWorld::remove_save_file() {
  std::filesystem::remove(Global::find(scene_->root())->save_path());
}

void ZoomWorld::open_inner_view(int r, const std::string& item) {
  Node& picture = node(item);
  Global::current_inner_num = r;
  picture.set_active(false);
  Global::inner_open = true;
  Global::current_inner_box = picture.ref();
  Node& container = node("zoom_container");
  if (Node* view = container.find_numbered("zoom", Global::current_zoom)) view->set_active(false);
  if (Node* room = scene_->root().find_numbered("Bg", Global::current_bg)) room->set_active(false);
  for (const char* path : {"inventory/left_arw", "inventory/right_arw"})
    if (Node* arrow = scene_->root().find(path)) arrow->set_active(false);
  for (const char* name : {"zoom_close", "ibg"}) container.find_child(name)->set_active(true);
  container.find_numbered("inner", r)->set_active(true);
}

}  // namespace corvina::zoom_test
