#pragma once
// A hit board: a place in a room or close-up that waits for inventory items, on a node named
// "board" followed by its number. A board with one number takes that one item on its own
// collider; a board with several consecutive numbers takes them on its sub-targets
// "panel/<number>". The board only shows its state; the dragged item (Inventory_Script)
// checks a drop and calls the operations below when it places an item.
//
// Children: "panel" is the unfinished look, "panel/<number>" the picture of a placed item,
// "object" the finished look, and "char" the figure that grows when the final board is done.

#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class HitScript : public Behaviour {
  CORVINA_BEHAVIOUR(HitScript);

 public:
  /// The tag of every collider that still waits for an item; a dragged item notices no other.
  static constexpr const char* kWaitingTag = "Finish";

  /// The board's item numbers: one for a single-item board, consecutive numbers otherwise.
  std::vector<int> hit_arr;
  /// Switched off, then `show_arr` on, when the board is complete.
  std::vector<NodeRef> hide_arr;
  std::vector<NodeRef> show_arr;
  /// "panel" stays on after completion instead of being removed.
  bool Panel_Active = false;
  /// Which flag a multi-item board sets for an accepted item: 1 the sub-target's number, 2 the
  /// item's own number.
  int Hit_Type = 1;
  /// Seconds until "object" shows and "panel" goes when "panel" plays an animation.
  float Animation_Time = 1.5f;
  /// A clue (Global::seen_arr index) marked seen when the board is completed; 0 for none.
  int Saw_Another_Hint = 0;
  /// Not 0 on the final board: completing it ends the game and "char" grows to this scale.
  float char_scale = 0;
  /// The board's number; from the node name when the scene leaves it 0.
  int Board_val = 0;
  /// Whether the board's own sprite is drawn.
  bool sprite_render = false;

  void wake() override;
  /// Shows the board waiting, partly filled or complete, from the flags.
  void start() override;

  /// A tap on a board still waiting for its items is refused (interaction/refusal_feedback.h).
  void on_pointer_down() override;

  /// Switches `hide_arr` off and `show_arr` on; then "panel" on again with Panel_Active.
  void hide_show_fun();
  /// Switches "object" on after `time_cnt` seconds.
  void object_mc_visible_fun(float time_cnt);
  /// Switches "object" on; the delayed half of object_mc_visible_fun.
  void call_fun();
  /// Destroys "panel" after `seconds`, where the board has one.
  void remove_panel_after(float seconds);

  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  void show_complete();

  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
