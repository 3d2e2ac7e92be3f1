#pragma once
// A door or container, on a node named "door" followed by its number: one tap opens it for
// good (Global::door_arr). Opening can mark a clue seen, use up an inventory item and switch
// scene parts; the opened state shows again at every launch.

#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Door_script : public Behaviour {
  CORVINA_BEHAVIOUR(Door_script);

 public:
  /// Switched on when the door opens; the door's own node when the scene sets none.
  NodeRef move_clip;
  /// Opening only switches nodes.
  bool just_show = false;
  /// The children "top" and "bot" show from start-up; opening moves nothing.
  bool just_skew = false;
  /// When either is not 0: the world point the door stands at from start-up on, and where the
  /// opening sends the controller's carrier `tween_mc` over 0.4 s.
  float moveX = 0;
  float moveY = 0;
  /// The door reacts only while a close-up view is open.
  bool zooming = false;
  /// A clue marked seen by every tap; 0 for none.
  int saw_another_hint = 0;
  /// An inventory item that every tap uses up; 0 for none.
  int iobj_remove = 0;
  /// The door's number; from the node name when the scene leaves it 0.
  int door_val = 0;
  /// Plays the open particle effect at the door when it opens.
  bool open_eff = true;
  /// Switched off, then `show_arr` on, in the opened state.
  std::vector<NodeRef> hide_arr;
  std::vector<NodeRef> show_arr;

  void wake() override;
  /// Shows the closed or opened state.
  void start() override;
  /// Opens the door.
  void on_pointer_down() override;

  /// Switches "panel" off and "object" on, then `hide_arr` off and `show_arr` on.
  void hide_show_fun();

  /// Shows the opened state of every opened door below `root`, also of doors whose node has
  /// not shown yet. A door starts up only when its node first shows, and a door in a close-up
  /// may switch parts of its room (the hall's cabinet looks open once its close-up's doors
  /// are): entering the game calls this so that a resumed game shows those parts from the start.
  static void show_opened_doors(Node& root);

  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  void give_tap_collider();

  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
