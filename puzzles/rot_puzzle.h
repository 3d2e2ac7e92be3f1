#pragma once
// The combination dial: one control turns the dial `round_mc` a 45 degree step, another
// confirms the value it shows. The confirmed values, each followed by a comma, must make up the
// scene's `answer`; a confirmation that does not continue it (or comes before the view's clue
// has been seen) turns the dial back to 0 and empties the entry. The dial swings between 0 and
// 135 by way of 315, 270, 225 and 180, turning back at each end, so from rest the turns read
// -45, 270, 225, 180, 135, 180, 225, 270, 315, 0, -45, ...
//
// The dial's Property `val` holds the value of its latest turn. The scene binds `rot_fun` and
// `ok_fun` to its two controls (UI buttons inside the panel).

#include <string>

#include "engine/lifetime.h"
#include "engine/tween/tween.h"
#include "engine/type_builder.h"
#include "puzzles/panel_puzzle.h"

namespace corvina {

class Property;

class rot_puzzle : public PanelPuzzle<rot_puzzle> {
  CORVINA_BEHAVIOUR(rot_puzzle);

 public:
  // Set in the scene.

  /// The values to confirm, in order, each followed by ",": "270,135,0,".
  std::string answer;
  /// Closing the panel resets the dial only while this names a node.
  NodeRef mclip;
  /// The dial; it carries the Property whose `val` is the dial's value.
  NodeRef round_mc;

  // Fixed by the class.

  /// The clue gate is always on, whatever this holds.
  int seen_val = 6;
  int saw_another_hint = 0;
  int iobj_remove = 0;

  // Class-wide.

  /// Degrees of one turn.
  static inline float rot_angle = 45;
  /// Turn direction: true adds rot_angle, false takes it away.
  static inline bool clock_rot = false;
  /// Turn gate: closed for 0.2 s after a turn or a confirmation that reset the dial, and for
  /// good after success.
  static inline bool rot_clk = true;
  /// The values confirmed so far, each followed by ",".
  static inline std::string clk_str;

  /// Finds the controller; reports a dial that cannot hold its value.
  void wake() override;
  /// One turn of the dial, when the turn gate is open.
  void rot_fun();
  /// Confirms the dial's value: the entry goes on, is complete (success), or starts again.
  void ok_fun();
  /// Opens the turn gate again; a delayed call after a turn or a reset.
  void move_enab_fun();
  /// Closing the panel puts the dial at 0 and empties the entry (unless an inner view was
  /// opened over it, or `mclip` is not set); the direction starts again in every case.
  void on_disable() override;

  /// Puts the class-wide fields back as in a fresh process.
  static void reset_class_state();

 private:
  /// The dial's record, or null when the scene gave no dial or the dial no Property.
  Property* dial_record() const;

  /// The dial's running turn, so that the next turn and the resets can end it.
  Tween turn_;
};

}  // namespace corvina
