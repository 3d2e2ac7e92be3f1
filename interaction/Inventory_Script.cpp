#include "interaction/Inventory_Script.h"

#include "interaction/refusal_feedback.h"

#include <string>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"
#include "interaction/HitScript.h"
#include "interaction/box_add.h"
#include "interaction/scene_lookup.h"

namespace corvina {

namespace {

std::string placed_path(int number) {
  return "panel/" + std::to_string(number);
}

void show_sprite(Node* n) {
  if (n && n->sprite()) n->sprite()->visible = true;
}

void disable_collider(Node* n) {
  if (n && n->collider()) n->collider()->enabled = false;
}

}  // namespace

void Inventory_Script::describe(TypeBuilder<Inventory_Script>& type) {
  type.method("game_complete_fun", &Inventory_Script::game_complete_fun);
  type.method("congrts_page", &Inventory_Script::congrts_page);
}
CORVINA_DEFINE_BEHAVIOUR(Inventory_Script)

void Inventory_Script::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
  char_scale = 0;
  game_end = false;
  HitScript = BehaviourRef<corvina::HitScript>();
}

void Inventory_Script::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

bool Inventory_Script::in_window() const {
  if (node().name() == "0") return false;
  const Vec3 p = node().world_position();
  if (p.x <= kBarColumnX) return true;
  return p.y >= kWindowBottom && p.y <= kWindowTop;
}

void Inventory_Script::frame_step() {
  if (BoxCollider2D* c = node().collider()) c->enabled = in_window();
}

void Inventory_Script::on_pointer_down() {
  // The window is applied each frame; a picture switched on in this very frame has not had
  // its first frame step yet, and must not take a press the window would refuse.
  if (!in_window()) return;
  dragging = true;
  drag_val = name_number(node().name(), 0);
  if (!Global::inner_open && open_inner_view()) return;
  offset = node().world_position() - pointer_world(scene());
}

bool Inventory_Script::open_inner_view() {
  int row = 0;
  for (int r = 1; r <= 7 && row == 0; ++r)
    if (kInnerTable[r].item == drag_val) row = r;
  if (row == 0 || !Global) return false;
  dragging = false;
  Global::current_inner_num = row;
  // Nothing else saves while an inner view opens: a clue newly seen here is saved at once, so
  // closing the game with the view open keeps it.
  const int clue = kInnerTable[row].flag;
  const bool newly_seen = clue != 0 && !Global::seen_arr[clue];
  Global::seen_arr.set(clue);
  if (newly_seen) Global->SaveGame();
  node().set_active(false);
  Global::inner_open = true;
  Global::current_inner_box = node().ref();
  Node* container = Global->zoom_container.get();
  Node& canvas = canvas_of(*Global);
  if (container)
    if (Node* view = container->find_numbered("zoom", Global::current_zoom))
      view->set_active(false);
  if (Node* room = canvas.find_numbered("Bg", Global::current_bg)) room->set_active(false);
  set_active_at(&canvas, "inventory/left_arw", false);
  set_active_at(&canvas, "inventory/right_arw", false);
  if (container) {
    set_active_at(container, "zoom_close", true);
    set_active_at(container, "ibg", true);
    if (Node* inner = container->find_numbered("inner", row)) inner->set_active(true);
  }
  return true;
}

void Inventory_Script::on_pointer_drag() {
  if (!dragging && !Global::mouse_enabled) return;
  node().set_world_position(pointer_world(scene()) + offset);
}

void Inventory_Script::on_trigger_enter(Node& other) {
  if (!dragging || other.tag() != corvina::HitScript::kWaitingTag) return;
  hitted = true;
  hit_node = other.ref();
}

void Inventory_Script::on_trigger_exit(Node& other) {
  // Only leaving the target entered last counts, so that target keeps the drop.
  if (!dragging || other.tag() != corvina::HitScript::kWaitingTag) return;
  if (hit_node == &other) hitted = false;
}

void Inventory_Script::on_pointer_up() {
  if (!dragging && !Global::mouse_enabled) return;
  hit = false;
  hit_complete = false;
  Node* target = hit_node.get();
  Node* dropped_on = nullptr;
  if (hitted && target) {
    board = target->ref();
    if (target->name().find("board") != std::string::npos) {
      dropped_on = target;
      drop_on_single_board(*target);
    } else if (Node* parent = target->parent()) {
      Node* grandparent = parent->parent();
      if (grandparent && grandparent->name().find("board") != std::string::npos) {
        board = grandparent->ref();
        dropped_on = grandparent;
        drop_on_multi_board(*target, *grandparent);
      }
    }
  }
  if (!hit) {
    // Dropped on a board that does not take it, the board says no; dropped anywhere else out
    // in the room or view, the place under it does. Let go over the bar, it just goes back.
    const Vec3 let_go = node().world_position();
    node().set_local_position({0, 0, 0});
    if (Global && dropped_on)
      refuse(*Global, *dropped_on, Refusal::does_not_fit);
    else if (Global && dragging && let_go.x <= kBarColumnX)
      refuse_at(*Global, let_go, Refusal::does_not_fit);
    return;
  }
  corvina::HitScript* hs = HitScript.get();
  if (hit_complete && hs) hs->hide_show_fun();
  if (hs && hs->char_scale != 0 && hit_complete) {
    begin_ending(Global.get(), hs->char_scale);
    invoke("game_complete_fun", 0.5f);
  }
  if (Global && Global->Custom_Script)
    if (Node* effect = Global->Custom_Script->hit_eff.get()) {
      effect->play_particles();
      if (target) effect->set_world_position(target->world_position());
    }
  if (game_end) {
    node().set_local_position(kParked);
  } else if (Global) {
    // Using the item up removes the first slot that holds its number. When an older slot holds
    // the same number, that one goes and this picture stays: it must rest in its slot then,
    // not where it was dropped.
    node().set_local_position({0, 0, 0});
    Global->iobj_remove_fun(drag_val);
  }
  if (Global) Global->SaveGame();
}

void Inventory_Script::drop_on_single_board(Node& target) {
  corvina::HitScript* hs = target.behaviour<corvina::HitScript>();
  HitScript = BehaviourRef<corvina::HitScript>(hs);
  if (!hs || hs->hit_arr.empty()) return;
  if (!Global::hit_arr[drag_val] && hs->hit_arr[0] == drag_val) {
    hit = true;
    hit_complete = true;
    Global::hit_arr.set(drag_val);
    if (hs->Saw_Another_Hint != 0) Global::seen_arr.set(hs->Saw_Another_Hint);
    Node* placed = target.find(placed_path(drag_val));
    show_sprite(placed);
    complete_look(*hs, placed != nullptr);
    if (Global) Global->Play_Sound("Dooropen_snd");
  }
  if (hit) disable_collider(&target);
}

void Inventory_Script::drop_on_multi_board(Node& target, Node& multi_board) {
  corvina::HitScript* hs = multi_board.behaviour<corvina::HitScript>();
  HitScript = BehaviourRef<corvina::HitScript>(hs);
  if (!hs || hs->hit_arr.empty()) return;
  int p = 0;
  if (hs->Hit_Type == 1)
    p = name_number(target.name(), 0);
  else if (hs->Hit_Type == 2)
    p = drag_val;
  const int first = hs->hit_arr.front();
  const int last = hs->hit_arr.back();
  if (drag_val < first || drag_val > last || Global::hit_arr[p]) return;
  hit = true;
  if (Global) Global->Play_Sound("Objhit_snd");
  Global::hit_arr.set(p);
  Node* placed = multi_board.find(placed_path(p));
  show_sprite(placed);
  disable_collider(placed);
  if (!Global::condition_check(first, static_cast<int>(hs->hit_arr.size()))) return;
  hit_complete = true;
  if (hs->Saw_Another_Hint != 0) Global::seen_arr.set(hs->Saw_Another_Hint);
  Node* panel = multi_board.find_child("panel");
  if (panel && panel->animation()) {
    complete_look(*hs, true);
  } else {
    hs->object_mc_visible_fun(0.5f);
    if (!hs->Panel_Active) hs->remove_panel_after(0.5f);
  }
  if (Global) Global->Play_Sound("Dooropen_snd");
  disable_collider(&multi_board);
}

void Inventory_Script::complete_look(corvina::HitScript& hs, bool placed_picture) {
  Node* panel = hs.node().find_child("panel");
  if (panel && panel->animation()) {
    panel->play_animation();
    if (!hs.Panel_Active) {
      hs.object_mc_visible_fun(hs.Animation_Time);
      hs.remove_panel_after(hs.Animation_Time);
    }
  } else if (hs.Panel_Active) {
    if (Node* object = hs.node().find_child("object")) object->set_active(true);
  } else {
    const float t = placed_picture ? 0.3f : 0.1f;
    hs.object_mc_visible_fun(t);
    hs.remove_panel_after(t);
  }
}

void Inventory_Script::begin_ending(corvina::Global* global, float final_char_scale) {
  char_scale = final_char_scale;
  game_end = true;
  Global::mouse_enabled = false;
  if (global) global->Stop_Sound("Bg_snd");
}

void Inventory_Script::game_complete_fun() {
  closing_animation(node().root(), board.get(), Global.get());
  invoke("congrts_page", 3.0f);
}

void Inventory_Script::closing_animation(Node& root, Node* final_board, corvina::Global* global) {
  if (global) global->Play_Sound("Gameover_snd");
  Node* complete = root.find_child("complete");
  if (complete) {
    complete->set_active(true);
    if (final_board) complete->set_local_position(final_board->local_position());
    complete->set_local_scale({0, 0, 0});
  }
  if (final_board)
    if (Node* figure = final_board->find_child("char")) {
      figure->set_active(true);
      tween::scale(*figure, char_scale, 0.5f);
    }
  if (complete) {
    tween::local_move(*complete, {13, -105, 0}, 1.0f);
    tween::scale(*complete, 100.0f, 1.0f);
  }
}

void Inventory_Script::congrts_page() {
  end_screen(node().root());
}

void Inventory_Script::end_screen(Node& root) {
  set_active_at(&root, "Box", false);
  set_active_at(&root, "complete", false);
  set_active_at(&root, "inventory", false);
  if (Node* room = root.find_numbered("Bg", Global::current_bg)) room->set_active(false);
  const bool android = root.scene().platform().kind() == PlatformKind::android;
  set_active_at(&root, android ? "AndroidComplete" : "GameComplete", true);
  Global::mouse_enabled = true;
}

namespace {

corvina::HitScript* completed_final_board_below(Node& n) {
  if (auto* hs = n.behaviour<corvina::HitScript>();
      hs && hs->char_scale != 0 && !hs->hit_arr.empty()) {
    bool filled = true;
    for (int k : hs->hit_arr) filled = filled && Global::hit_arr[k];
    if (filled) return hs;
  }
  for (const auto& child : n.children())
    if (corvina::HitScript* found = completed_final_board_below(*child)) return found;
  return nullptr;
}

}  // namespace

corvina::HitScript* Inventory_Script::completed_final_board(Node& root) {
  return completed_final_board_below(root);
}

void Inventory_Script::resume_ending(Behaviour& host, corvina::Global& global,
                                     corvina::HitScript& final_board) {
  begin_ending(&global, final_board.char_scale);
  // As after the drop, the items the final board took are parked out of view; they still keep
  // their slots.
  if (Node* boxes = global.Boxes.get())
    for (Node* slot : box_add::slots(*boxes))
      for (int k : final_board.hit_arr)
        if (Node* picture = slot->child(k); picture && picture->active_self())
          picture->set_local_position(kParked);
  Scene& scene = host.scene();
  NodeRef board_ref = final_board.node().ref();
  BehaviourRef<corvina::Global> global_ref(&global);
  scene.delayed_calls().schedule(
      host, "game_complete_fun",
      [board_ref, global_ref](Behaviour& self) {
        closing_animation(self.node().root(), board_ref.get(), global_ref.get());
        Scene& s = self.scene();
        s.delayed_calls().schedule(
            self, "congrts_page", [](Behaviour& later) { end_screen(later.node().root()); },
            s.time() + 3.0, 0);
      },
      scene.time() + 0.5, 0);
}

}  // namespace corvina
