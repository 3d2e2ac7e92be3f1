#include "puzzle_world.h"

#include <cmath>

#include "core/Bgmove.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "exchange_puzzle.h"
#include "interaction/Click_fun.h"
#include "interaction/Door_script.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/interaction_behaviours.h"
#include "puzzles/puzzles_behaviours.h"

namespace corvina::puzzle_test {

namespace {

std::filesystem::path fixtures() {
  return std::filesystem::path(CORVINA_TEST_DIR) / "puzzles/fixtures";
}

void reset_process_state() {
  Global::reset_world_state();
  Zoom_Touch::reset_class_state();
  Door_script::reset_class_state();
  Click_fun::reset_class_state();
  Bgmove::reset_class_state();
  reset_puzzle_class_state();
  ExchangePuzzle::reset_class_state();
}

}  // namespace

PuzzleWorld::PuzzleWorld() {
  register_core_behaviours(registry_);
  register_interaction_behaviours(registry_);
  register_puzzles_behaviours(registry_);
  registry_.add<ExchangePuzzle>();
}

PuzzleWorld::~PuzzleWorld() {
  scene_.reset();
  reset_process_state();
}

Scene& PuzzleWorld::launch(const std::string& name) {
  scene_.reset();
  reset_process_state();
  platform_ = std::make_unique<HeadlessPlatform>(PlatformKind::desktop, data_.path(), 11);
  scene_ = load_scene(fixtures() / name, *platform_, registry_);
  scene_->begin();
  frames(2);
  return *scene_;
}

Node& PuzzleWorld::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) ADD_FAILURE() << "no node '" << path << "' in the fixture";
  return n ? *n : scene_->root();
}

void PuzzleWorld::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(ScriptRunner::kFrameSeconds);
}

void PuzzleWorld::seconds(float s) {
  frames(static_cast<int>(std::lround(s * 60)));
}

Vec2 PuzzleWorld::aim(Node& n) {
  return test_support::aim_at(*scene_, n);
}

void PuzzleWorld::pointer(PointerEvent::Kind kind, Vec2 screen) {
  scene_->input().push_pointer({kind, screen});
  frames(1);
}

void PuzzleWorld::tap(const std::string& path) {
  const Vec2 at = aim(node(path));
  pointer(PointerEvent::Kind::press, at);
  pointer(PointerEvent::Kind::release, at);
}

void PuzzleWorld::tap_world(Vec2 world) {
  const Vec2 at = scene_->camera().world_to_screen({world.x, world.y, 0});
  pointer(PointerEvent::Kind::press, at);
  pointer(PointerEvent::Kind::release, at);
}

int PuzzleWorld::plays(const std::string& sound) {
  return test_support::sound_plays(*scene_, *platform_, sound);
}

int PuzzleWorld::log_index(const std::string& text, int from) const {
  const auto& lines = platform_->log_lines();
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

SaveData PuzzleWorld::saved() {
  return test_support::saved_progress(*scene_);
}

void PuzzleWorld::open_view(int n) {
  tap("Bg1/zoom" + std::to_string(n));
  frames(1);
}

void PuzzleWorld::close_view() {
  tap("zoom_container/zoom_close");
  seconds(0.25f);
}

void PuzzleWorld::open_inner_view(int r) {
  Global::current_inner_num = r;
  Global::inner_open = true;
  Node& container = node("zoom_container");
  if (Node* view = container.find_numbered("zoom", Global::current_zoom)) view->set_active(false);
  container.find_child("zoom_close")->set_active(true);
  container.find_child("ibg")->set_active(true);
  container.find_numbered("inner", r)->set_active(true);
}

void PuzzleWorld::close_inner_view() {
  tap("zoom_container/zoom_close");
}

}  // namespace corvina::puzzle_test
