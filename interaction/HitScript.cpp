#include "interaction/HitScript.h"

#include "interaction/refusal_feedback.h"

#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "interaction/scene_lookup.h"

namespace corvina {

namespace {

std::string placed_path(int number) {
  return "panel/" + std::to_string(number);
}

}  // namespace

void HitScript::describe(TypeBuilder<HitScript>& type) {
  type.flag_field("hit_arr", &HitScript::hit_arr);
  type.field("hide_arr", &HitScript::hide_arr);
  type.field("show_arr", &HitScript::show_arr);
  type.field("Panel_Active", &HitScript::Panel_Active);
  type.field("Hit_Type", &HitScript::Hit_Type);
  type.field("Animation_Time", &HitScript::Animation_Time);
  type.flag_field("Saw_Another_Hint", &HitScript::Saw_Another_Hint);
  type.field("char_scale", &HitScript::char_scale);
  type.field("Board_val", &HitScript::Board_val);
  type.field("sprite_render", &HitScript::sprite_render);
  type.method("call_fun", &HitScript::call_fun);
  type.method("hide_show_fun", &HitScript::hide_show_fun);
}
CORVINA_DEFINE_BEHAVIOUR(HitScript)

void HitScript::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
}

void HitScript::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

void HitScript::on_pointer_down() {
  if (!Global || !Global::mouse_enabled || hit_arr.empty()) return;
  for (int k : hit_arr)
    if (!Global::hit_arr[k]) {
      refuse(*Global, node(), Refusal::locked);
      return;
    }
}

void HitScript::start() {
  Node& board = node();
  if (Sprite* s = board.sprite()) s->visible = sprite_render;
  if (Board_val == 0) Board_val = name_number(board.name(), 5);

  if (hit_arr.size() == 1) {
    const int m = hit_arr[0];
    set_sprite_visible_at(board, placed_path(m), false);
    if (!Global::hit_arr[m]) {
      switch_child(board, "panel", true);
      switch_child(board, "object", false);
      if (BoxCollider2D* c = board.collider()) c->trigger = true;
      board.set_tag(kWaitingTag);
      return;
    }
    switch_child(board, "panel", false);
    set_sprite_visible_at(board, placed_path(m), true);
    show_complete();
    return;
  }

  size_t placed = 0;
  for (int k : hit_arr) {
    Node* target = board.find(placed_path(k));
    if (Global::hit_arr[k]) {
      if (target) {
        if (Sprite* s = target->sprite()) s->visible = true;
        if (BoxCollider2D* c = target->collider()) c->enabled = false;
      }
      ++placed;
    } else if (target) {
      if (Sprite* s = target->sprite()) s->visible = false;
      if (!target->collider()) {
        BoxCollider2D& c = target->add_collider();
        c.size = {0.05f, 0.05f};
        c.trigger = true;
      }
      target->set_tag(kWaitingTag);
    }
  }
  if (placed < hit_arr.size()) {
    switch_child(board, "panel", true);
    switch_child(board, "object", false);
    return;
  }
  switch_child(board, "panel", false);
  show_complete();
}

void HitScript::show_complete() {
  switch_child(node(), "object", true);
  if (BoxCollider2D* c = node().collider()) c->enabled = false;
  hide_show_fun();
}

void HitScript::hide_show_fun() {
  switch_all(hide_arr, false);
  switch_all(show_arr, true);
  if (Panel_Active) switch_child(node(), "panel", true);
}

void HitScript::object_mc_visible_fun(float time_cnt) {
  invoke("call_fun", time_cnt);
}

void HitScript::call_fun() {
  switch_child(node(), "object", true);
}

void HitScript::remove_panel_after(float seconds) {
  Node* panel = node().find_child("panel");
  if (!panel) return;
  // A delayed call of the board itself, so it is dropped with the board like its other calls.
  NodeRef ref = panel->ref();
  Scene& s = scene();
  s.delayed_calls().schedule(
      *this, "remove_panel",
      [ref](Behaviour& self) {
        if (Node* p = ref.get()) self.scene().destroy(*p);
      },
      s.time() + seconds, 0);
}

}  // namespace corvina
