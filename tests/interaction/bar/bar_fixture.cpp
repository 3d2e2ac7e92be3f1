#include "bar_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/game_setup.h"
#include "core/Bgmove.h"
#include "core/save/nrbf_reader.h"
#include "core/sound/AudioManager.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "interaction/HitScript.h"
#include "interaction/Inventory_Script.h"
#include "interaction/Object_Collect.h"
#include "interaction/bar_layout.h"
#include "interaction/box_add.h"

namespace corvina::testing {

void reset_bar_state() {
  Global::reset_world_state();
  box_add::reset_class_state();
  Object_Collect::reset_class_state();
  Inventory_Script::reset_class_state();
  HitScript::reset_class_state();
  Bgmove::reset_class_state();
}

BarScene::BarScene(PlatformKind kind) : platform_(kind, data_.path(), 11) {
  reset_bar_state();
  scene_ =
      load_scene(std::filesystem::path(CORVINA_TEST_DIR) / "interaction/bar/fixtures/bar_room.json",
                 platform_, game_behaviours());
  global_ = Global::find(scene_->root());
  scene_->begin();
  frames(1);
}

BarScene::~BarScene() {
  scene_.reset();
}

void BarScene::enter_room() {
  node("Bg1").set_active(true);
  node("inventory").set_active(true);
  frames(1);
}

Node& BarScene::node(const std::string& path) {
  Node* n = scene_->root().find(path);
  if (!n) ADD_FAILURE() << "no node at '" << path << "'";
  return n ? *n : scene_->root();
}

void BarScene::frames(int count) {
  for (int i = 0; i < count; ++i) scene_->step(kFrame);
}

void BarScene::run_until(double time) {
  while (scene_->time() < time) scene_->step(kFrame);
}

void BarScene::wait(float seconds) {
  frames(static_cast<int>(seconds / kFrame + 0.5f));
}

Vec3 BarScene::aim(Node& n) {
  if (const BoxCollider2D* c = n.collider())
    return n.world_transform().apply({c->offset.x, c->offset.y, 0});
  return n.world_position();
}

void BarScene::press(Vec3 world) {
  scene_->input().push_pointer(
      {PointerEvent::Kind::press, scene_->camera().world_to_screen(world)});
  frames(1);
}

void BarScene::move(Vec3 world) {
  scene_->input().push_pointer({PointerEvent::Kind::move, scene_->camera().world_to_screen(world)});
  frames(1);
}

void BarScene::release() {
  scene_->input().push_pointer({PointerEvent::Kind::release, scene_->input().pointer_screen()});
  frames(1);
}

void BarScene::tap(Node& n) {
  press(aim(n));
  release();
}

void BarScene::drag(Node& from, Vec3 to) {
  const Vec3 start = aim(from);
  press(start);
  for (int i = 1; i <= 12; ++i) move(start + (to - start) * (static_cast<float>(i) / 12));
  release();
}

std::vector<Node*> BarScene::slots() {
  return box_add::slots(node("inventory/Boxes"));
}

Node& BarScene::picture(int slot) {
  const std::vector<Node*> column = slots();
  if (slot < 0 || slot >= static_cast<int>(column.size()) || slot >= Global::inv_arr.size()) {
    ADD_FAILURE() << "no slot " << slot;
    return scene_->root();
  }
  Node* p = column[static_cast<size_t>(slot)]->child(Global::inv_arr[slot]);
  if (!p) ADD_FAILURE() << "slot " << slot << " has no picture " << Global::inv_arr[slot];
  return p ? *p : scene_->root();
}

Node& BarScene::picture_of_item(int item) {
  const int i = Global::inv_arr.index_of(item);
  if (i < 0) {
    ADD_FAILURE() << "item " << item << " is not in the inventory";
    return scene_->root();
  }
  return picture(i);
}

std::string BarScene::layout_faults() {
  std::string text;
  for (const std::string& f : bar_layout_faults(*global_)) text += f + "\n";
  return text;
}

SaveData BarScene::saved() {
  std::ifstream in(global_->save_path(), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return decode_save_data(bytes);
}

bool BarScene::save_exists() {
  return std::filesystem::exists(global_->save_path());
}

void BarScene::remove_save() {
  std::filesystem::remove(global_->save_path());
}

int BarScene::plays(const std::string& sound) {
  auto* audio = scene_->find_active<AudioManager>();
  const Sound* s = audio ? audio->find_sound(sound) : nullptr;
  if (!s || s->source < 0) {
    ADD_FAILURE() << "no sound " << sound;
    return -1;
  }
  return platform_.recording_audio().players().at(static_cast<size_t>(s->source)).plays;
}

}  // namespace corvina::testing
