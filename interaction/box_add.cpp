#include "interaction/box_add.h"

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "interaction/Inventory_Script.h"
#include "interaction/bar_frame.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void box_add::describe(TypeBuilder<box_add>& type) {
  type.method("add_btn1", &box_add::add_btn1);
  type.method("add_btn", &box_add::add_btn);
  type.method("add_fun", &box_add::add_fun);
  type.method("clk_enab_fun", &box_add::clk_enab_fun);
}
CORVINA_DEFINE_BEHAVIOUR(box_add)

void box_add::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
}

std::vector<Node*> box_add::slots(const Node& boxes) {
  std::vector<Node*> out;
  out.reserve(boxes.children().size());
  for (const auto& c : boxes.children())
    if (!c->destroy_pending()) out.push_back(c.get());
  return out;
}

float box_add::slot_height(int index, int count) {
  return -kSlotStep * static_cast<float>(count - 1 - index);
}

void box_add::give_collider(Node& picture) {
  if (picture.collider()) return;
  const Vec3 s = picture.local_scale();
  BoxCollider2D& c = picture.add_collider();
  // Half a unit square in the slot's own units, whatever the picture's own scale.
  c.size = {0.5f / s.x, 0.5f / s.y};
  c.trigger = true;
}

void box_add::move_slot(Node& slot, float height) {
  // Two moves of one slot may overlap when items are used up or collected in quick
  // succession; the latest one knows the final layout, so it replaces the earlier one.
  slot.scene().tweens().kill(slot);
  tween::local_move_y(slot, height, 0.3f);
}

void box_add::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

void box_add::start() {
  Platform& platform = scene().platform();
  if (!Global) {
    platform.log_warning("box_add on '" + node().path() + "': the tree's root carries no Global");
    return;
  }
  Node* boxes = Global->Boxes.get();
  Node* template_slot = Global->iBox.get();
  if (!boxes || !template_slot) {
    // The bar cannot show anything; say which scene field is missing rather than stay empty.
    platform.log_warning("box_add on '" + node().path() + "': the controller's " +
                         (boxes ? "iBox" : "Boxes") + " field is not set");
    return;
  }
  const InventoryList& items = Global::inv_arr;
  const int n = items.size();
  for (int i = 0; i < n; ++i) {
    Node& slot = scene().instantiate(*template_slot, *boxes);
    slot.set_local_position({0, slot_height(i, n), 0});
    if (Node* picture = slot.child(items[i])) {
      picture->set_active(true);
      give_collider(*picture);
    }
  }
  // The bar starts once play begins on loaded or fresh progress. Progress whose final board is
  // complete comes from a game left between its final drop and its end screen (the end screen
  // resets progress): play would offer nothing more to do, so the ending comes again.
  if (HitScript* final_board = Inventory_Script::completed_final_board(node().root()))
    Inventory_Script::resume_ending(*this, *Global, *final_board);
}

void box_add::add_btn1() {
  if (!Global) return;
  if (Node* boxes = Global->Boxes.get()) {
    if (bar_height(*Global, *boxes) >= 1.0f) {
      scene().platform().log("come111");
      // A scroll that is still under way would pull against the return.
      scene().tweens().kill(*boxes);
      move_bar_to(*Global, *boxes, kRestHeight, 0.7f);
    } else {
      scene().platform().log("come222");
    }
  }
  add_btn();
}

void box_add::add_btn() {
  if (!Global) return;
  Node* boxes = Global->Boxes.get();
  if (!boxes) return;
  const std::vector<Node*> column = slots(*boxes);
  const int c = static_cast<int>(column.size());
  for (int k = 0; k < c; ++k) move_slot(*column[c - 1 - k], -kSlotStep * static_cast<float>(k + 1));
  if (Node* box = canvas_of(*Global).find_child("Box")) {
    box->set_active(true);
    box->set_local_scale({1, 1, 1});
    // The four permanent empty slots are always there, so slot 1 exists in any real game.
    const float s = c > 1 ? column[1]->local_scale().x : 1.0f;
    tween::scale(*box, Vec3{100 * s, 100, 0}, 0.6f);
  }
  invoke("add_fun", 0.7f);
}

void box_add::add_fun() {
  if (!Global) return;
  set_active_at(&canvas_of(*Global), "Box", false);
  if (Node* carrier = Global->tween_mc.get()) {
    if (Node* flown = carrier->child(Global::tween_val)) flown->set_active(false);
    set_active_at(carrier, "effect", false);
  }
  Node* boxes = Global->Boxes.get();
  Node* template_slot = Global->iBox.get();
  const InventoryList& items = Global::inv_arr;
  if (boxes && template_slot) {
    const std::vector<Node*> column = slots(*boxes);
    const int count = static_cast<int>(column.size());
    if (count < items.size()) {
      Node& slot = scene().instantiate(*template_slot, *boxes);
      slot.set_local_position({0, 0, 0});
      if (Node* picture = slot.child(items[items.size() - 1])) {
        picture->set_active(true);
        give_collider(*picture);
      }
    } else {
      // The item was used up while it was still flying (a door tapped meanwhile) and left the
      // list before it had a slot: a slot now would show another item a second time. The slots
      // give back the room they made for it instead.
      for (int j = 0; j < count; ++j) move_slot(*column[j], slot_height(j, count));
    }
  }
  invoke("clk_enab_fun", 0.3f);
}

void box_add::clk_enab_fun() {
  Global::tween_val = 0;
  Global::mouse_enabled = true;
}

void box_add::i_remove(Node& remove_box) {
  Node* boxes = remove_box.parent();
  if (!boxes) return;
  std::vector<Node*> column = slots(*boxes);
  int s = -1;
  for (int i = 0; i < static_cast<int>(column.size()); ++i)
    if (column[i] == &remove_box) s = i;
  if (s < 0) return;
  scene().destroy(remove_box);
  // The older slots close the gap from below; the newer ones above it stay where they are.
  // Each goes to its place in the layout the list will have without this entry (the caller
  // takes it out of the list afterwards). When nothing else moves that is its present height
  // plus one step; it stays right when an earlier move is still running or an arriving item's
  // slot is still to come.
  const int remaining = Global::inv_arr.size() - 1;
  for (int j = s - 1; j >= 0; --j) move_slot(*column[j], slot_height(j, remaining));
}

}  // namespace corvina
