#include "interaction/Door_script.h"

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void Door_script::describe(TypeBuilder<Door_script>& type) {
  type.field("move_clip", &Door_script::move_clip);
  type.field("just_show", &Door_script::just_show);
  type.field("just_skew", &Door_script::just_skew);
  type.field("moveX", &Door_script::moveX);
  type.field("moveY", &Door_script::moveY);
  type.field("zooming", &Door_script::zooming);
  type.flag_field("saw_another_hint", &Door_script::saw_another_hint);
  type.flag_field("iobj_remove", &Door_script::iobj_remove);
  type.flag_field("door_val", &Door_script::door_val);
  type.field("open_eff", &Door_script::open_eff);
  type.field("hide_arr", &Door_script::hide_arr);
  type.field("show_arr", &Door_script::show_arr);
  type.method("hide_show_fun", &Door_script::hide_show_fun);
}
CORVINA_DEFINE_BEHAVIOUR(Door_script)

void Door_script::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
}

void Door_script::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

void Door_script::start() {
  if (door_val == 0) door_val = name_number(node().name(), 4);
  if (Global::door_arr[door_val]) {
    hide_show_fun();
  } else {
    give_tap_collider();
    switch_child(node(), "panel", true);
    switch_child(node(), "object", false);
  }
  if (just_show) return;
  if (just_skew) {
    switch_child(node(), "top", true);
    switch_child(node(), "bot", true);
    return;
  }
  if (moveX != 0 || moveY != 0) node().set_world_position({moveX, moveY, 0});
}

void Door_script::give_tap_collider() {
  // A closed door always gets a fresh, enabled collider to take its tap. A node holds one
  // collider, so the fresh one takes over the area the scene gave the old one, if any.
  const BoxCollider2D* old = node().collider();
  const bool had_one = old != nullptr;
  const Vec2 size = had_one ? old->size : Vec2{1, 1};
  const Vec2 off = had_one ? old->offset : Vec2{};
  BoxCollider2D& c = node().add_collider();
  c.size = size;
  c.offset = off;
  if (!had_one)
    if (const Sprite* s = node().sprite(); s && s->size.x > 0 && s->size.y > 0) c.size = s->size;
}

void Door_script::on_pointer_down() {
  if (zooming && !Global::zoom) return;
  if (saw_another_hint != 0) Global::seen_arr.set(saw_another_hint);
  if (iobj_remove != 0 && Global) Global->iobj_remove_fun(iobj_remove);
  if (door_val == 0) door_val = name_number(node().name(), 4);
  if (Global::door_arr[door_val]) return;
  if (!move_clip) move_clip = node().ref();
  move_clip->set_active(true);
  Global::door_arr.set(door_val);
  if (BoxCollider2D* c = node().collider()) c->enabled = false;
  if (Global) {
    Global->SaveGame();
    Global->Play_Sound("Dooropen_snd");
  }
  if (!just_skew) {
    if (just_show) {
      hide_show_fun();
    } else if ((moveX != 0 || moveY != 0) && Global) {
      if (Node* carrier = Global->tween_mc.get()) {
        tween::move_x(*carrier, moveX, 0.4f);
        tween::move_y(*carrier, moveY, 0.4f);
      }
    }
  }
  if (open_eff && Global) Global->open_eff_fun(node());
  hide_show_fun();
}

void Door_script::show_opened_doors(Node& root) {
  for (const auto& b : root.behaviours()) {
    auto* door = dynamic_cast<Door_script*>(b.get());
    if (!door) continue;
    const int number = door->door_val != 0 ? door->door_val : name_number(root.name(), 4);
    if (Global::door_arr[number]) door->hide_show_fun();
  }
  for (const auto& child : root.children()) show_opened_doors(*child);
}

void Door_script::hide_show_fun() {
  switch_child(node(), "panel", false);
  switch_child(node(), "object", true);
  switch_all(hide_arr, false);
  switch_all(show_arr, true);
}

}  // namespace corvina
