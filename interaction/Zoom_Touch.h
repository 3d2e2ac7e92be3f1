#pragma once
// A zoom hotspot: a clickable area of a room, on a node named "zoom" followed by the number of
// the close-up view it opens (the node "zoom<n>" under the controller's `zoom_container`). A
// release on it hides the room and shows the close-up with its backdrop and close button. Once
// the view's puzzle is solved the hotspot shows its solved look ("object" instead of "panel")
// and no longer opens.

#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Zoom_Touch : public Behaviour {
  CORVINA_BEHAVIOUR(Zoom_Touch);

 public:
  /// The close-up's number; from the node name when the scene leaves it 0.
  int zoom_num = 0;
  /// The clue marked seen on opening when seen_var_activate is on; zoom_num when left 0.
  int seen_var = 0;
  /// A second puzzle whose solution also keeps the hotspot from opening; 0 for none.
  int solve_zoom_var = 0;
  bool seen_var_activate = false;
  /// Switched off, then `show_arr` on, in the solved state.
  std::vector<NodeRef> hide_arr;
  std::vector<NodeRef> show_arr;

  void wake() override;
  /// Shows the solved or unsolved look.
  void start() override;
  void on_pointer_enter() override;
  void on_pointer_exit() override;
  /// Opens the close-up view; saves first, whether it opens or not.
  void on_pointer_up() override;

  /// Closes the open close-up after its puzzle was solved (as its close button does, see
  /// close_up.h) and shows its hotspot solved. Called by puzzles on the instance in the
  /// controller's `Zoom_Touch` field, whose own lists apply.
  void hide_show_fun();

  /// Android only: the close-up backdrop's x scale, measured at the first opening of the run.
  static float backdrop_scale_x() { return zoombg_scaleX; }
  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  void show_cursor(int index);
  void scale_backdrop(Node& backdrop);

  static inline float zoombg_scaleX = 0;
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
