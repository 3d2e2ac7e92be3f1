#include "interaction/Object_Collect.h"

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"
#include "interaction/box_add.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void Object_Collect::describe(TypeBuilder<Object_Collect>& type) {
  type.field("object_outside", &Object_Collect::object_outside);
  type.flag_field("iobj_remove", &Object_Collect::iobj_remove);
  type.method("remove_obj_fn", &Object_Collect::remove_obj_fn);
}
CORVINA_DEFINE_BEHAVIOUR(Object_Collect)

void Object_Collect::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
}

int Object_Collect::number() const {
  return name_number(node().name(), 3);
}

bool Object_Collect::uses_item() const {
  if (iobj_remove == 0) return false;
  if (Global::game_name == kGameName) {
    if (iobj_remove == 16) return Global::obj_arr[18];
    if (iobj_remove == 26) return Global::obj_arr[30];
  }
  return true;
}

void Object_Collect::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

void Object_Collect::start() {
  const int n = number();
  if (Global::obj_arr[n]) {
    scene().destroy(node());
    return;
  }
  if (object_outside && !Global::obj_eff_arr1[n]) pop_in(n);
}

void Object_Collect::pop_in(int n) {
  scene().platform().log("obj_enab");
  Global::obj_eff_arr1.set(n);
  if (Global) Global->SaveGame();
  Node& self = node();
  const float y = self.local_position().y;
  const Vec3 s = self.local_scale();
  self.set_local_scale({0, 0, 0});
  tween::sequence(scene())
      .append(tween::scale(self, Vec3{s.x * 30 / 100, s.y * 30 / 100, s.z}, 0))
      .append(tween::scale(self, s, 0.7f));
  tween::sequence(scene()).append(tween::fade(self, 0.4f, 0)).append(tween::fade(self, 1, 0.4f));
  tween::sequence(scene())
      .append(tween::local_move_y(self, y + 0.5f, 0))
      .append(tween::local_move_y(self, y, 0.4f));
}

void Object_Collect::on_pointer_down() {
  if (node().name().find("obj") == std::string::npos) return;
  if (Global::tween_val != 0 || !Global::mouse_enabled) return;
  if (!Global) return;
  const int n = number();
  Global::mouse_enabled = false;
  Global::tween_val = n;
  Global->obj_col_eff_fun(node());
  Global::obj_arr.set(n);
  if (uses_item()) {
    // Kept in the tree, switched off, so that the scheduled use still runs.
    invoke("remove_obj_fn", 1.0f);
    node().set_active(false);
  } else {
    scene().destroy(node());
  }
  if (Node* carrier = Global->tween_mc.get()) {
    target = pointer_world(scene());
    carrier->set_world_position(target);
    set_active_at(carrier, "effect", true);
    if (Node* picture = carrier->child(n)) picture->set_active(true);
    tween::local_move(*carrier, Global::ibox_pos, 0.7f);
  }
  Global::inv_arr.add(n);
  Global->Play_Sound("objtake_snd");
  Global->SaveGame();
  if (box_add* bar = Global->box_add.get()) bar->add_btn1();
}

void Object_Collect::remove_obj_fn() {
  scene().platform().log("ccccccccccccccccccccccccccccccc");
  if (Global) Global->iobj_remove_fun(iobj_remove);
}

}  // namespace corvina
