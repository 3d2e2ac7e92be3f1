// The controller's inventory bar operations: using up an item, and scrolling the bar one slot
// at a time. Building and growing the bar is the bar controller's (interaction/box_add.h).
// They are members of Global, declared in core/global.h, but live here with the bar whose
// nodes and layout they use, so that core/ includes nothing above it.

#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/bar_frame.h"
#include "interaction/box_add.h"

namespace corvina {

void Global::describe_inventory(TypeBuilder<Global>& type) {
  type.field("Zoom_Touch", &Global::Zoom_Touch);
  type.field("box_add", &Global::box_add);
  type.method("down_arw_fun", &Global::down_arw_fun);
  type.method("up_arw_fun", &Global::up_arw_fun);
  type.method("i_box_move_enab_fun", &Global::i_box_move_enab_fun);
}

void Global::iobj_remove_fun(int remove_val) {
  const int i = inv_arr.index_of(remove_val);
  if (i < 0) return;
  if (Node* boxes = Boxes.get(); boxes && box_add) {
    const std::vector<Node*> slots = corvina::box_add::slots(*boxes);
    if (i < static_cast<int>(slots.size())) box_add->i_remove(*slots[static_cast<size_t>(i)]);
  }
  inv_arr.remove_first(remove_val);
  SaveGame();
}

void Global::down_arw_fun() {
  if (!i_box_move) return;
  Node* boxes = Boxes.get();
  if (!boxes) return;
  const std::vector<Node*> slots = corvina::box_add::slots(*boxes);
  // Slot 3 is the highest of the four permanent empty slots: while it is still in or near the
  // window, no item lies below it.
  if (slots.size() < 4 || bar_height(*this, *slots[3]) > -2.5f) return;
  i_box_move = false;
  move_bar_to(*this, *boxes, bar_height(*this, *boxes) + corvina::box_add::kSlotStep, 0.5f);
  invoke("i_box_move_enab_fun", 0.6f);
}

void Global::up_arw_fun() {
  if (!i_box_move) return;
  Node* boxes = Boxes.get();
  if (!boxes) return;
  const std::vector<Node*> slots = corvina::box_add::slots(*boxes);
  if (slots.empty() || bar_height(*this, *slots.back()) < 1.0f) return;
  i_box_move = false;
  move_bar_to(*this, *boxes, bar_height(*this, *boxes) - corvina::box_add::kSlotStep, 0.5f);
  invoke("i_box_move_enab_fun", 0.6f);
}

void Global::i_box_move_enab_fun() {
  ibox_moving = false;
  i_box_move = true;
}

}  // namespace corvina
