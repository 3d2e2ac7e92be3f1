#pragma once
// The inventory bar's controller. The bar is the column of slots under the controller's
// `Boxes` node, one copy of the slot template `iBox` for each entry of Global::inv_arr and in
// the same order: the newest slot stands at local height 0 and each older one a step lower.
// The controller builds the column when it first starts, grows it by one slot when a collected
// object arrives, and closes the gap when an item is used up.

#include <vector>

#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class Node;

class box_add : public Behaviour {
  CORVINA_BEHAVIOUR(box_add);

 public:
  /// Local height between two neighbouring slots, which is also one scroll step in the world.
  static constexpr float kSlotStep = 0.8f;
  /// World height of `Boxes` when the bar is not scrolled.
  static constexpr float kRestHeight = 0.966001f;

  void wake() override;
  /// Builds the column from the inventory list.
  void start() override;

  /// A collected object's number has just been appended to the list: brings a scrolled bar
  /// back to its rest height, then runs add_btn.
  void add_btn1();
  /// Moves every slot one step down, grows the "Box" frame and schedules add_fun in 0.7 s.
  void add_btn();
  /// Creates the new item's slot at the top, hides the carrier, schedules clk_enab_fun in 0.3 s.
  void add_fun();
  /// Ends the add sequence: the next collect may start and input opens again.
  void clk_enab_fun();
  /// Destroys one slot and moves the older slots below it up one step. Called through
  /// Global::iobj_remove_fun before the entry leaves the list; that call then updates the
  /// list and saves.
  void i_remove(Node& remove_box);

  /// The slots under `boxes` in order, leaving out any that is already being destroyed (the
  /// engine removes destroyed nodes only at the end of the frame).
  static std::vector<Node*> slots(const Node& boxes);
  /// Local height of slot `index` of `count` slots at rest.
  static float slot_height(int index, int count);
  /// Gives an item picture the trigger collider that dragging needs, unless it has one.
  static void give_collider(Node& picture);
  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  /// Sends the slot to its height over 0.3 s, replacing a move it may still be making.
  static void move_slot(Node& slot, float height);

  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
