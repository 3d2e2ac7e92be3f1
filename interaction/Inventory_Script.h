#pragma once
// On every item picture of the inventory bar (a child of a slot, named by its item number).
// The player uses an item by dragging its picture onto a waiting target of a hit board and
// letting go there; a right item is placed on the board and leaves the bar, anything else
// snaps back into its slot. A few items open an inner view, a close-up of the item, when
// pressed. Completing the final board plays the closing animation and shows the end screen.

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class HitScript;

class Inventory_Script : public Behaviour {
  CORVINA_BEHAVIOUR(Inventory_Script);

 public:
  /// One row of the inner table: pressing `item` opens "inner<row>" and marks clue `flag`.
  struct InnerRow {
    int item;
    int flag;
  };
  /// Rows 1 to 7; row 0 is never searched. Row 7 (the empty picture) can never be pressed.
  static constexpr InnerRow kInnerTable[8] = {{0, 0},  {15, 6}, {16, 0},  {18, 7},
                                              {19, 9}, {26, 0}, {36, 10}, {0, 0}};
  /// Pictures further right than this stand in the bar's column.
  static constexpr float kBarColumnX = 2.6f;
  /// The visible window of the bar's column, in world height.
  static constexpr float kWindowBottom = -1.8f;
  static constexpr float kWindowTop = 1.3f;
  /// Where a picture used after the final board was completed is parked, far out of view.
  static constexpr Vec3 kParked{5000, 5000, 1000};

  /// Depth at which the pointer is turned into a world point; always 0.
  Vec3 screenPoint;
  /// The picture's world position minus the pointer's world point at the press.
  Vec3 offset;
  /// A waiting target overlaps the picture.
  bool hitted = false;
  /// The waiting target that the picture most recently started to overlap.
  NodeRef hit_node;
  /// The board of the latest release.
  NodeRef board;
  /// The latest release placed the item, and completed its board.
  bool hit = false;
  bool hit_complete = false;
  /// The item number, read from the node name at every press.
  int drag_val = 0;
  /// Set at every press; cleared when the press opens an inner view.
  bool dragging = false;

  void wake() override;
  /// Decides whether the picture's collider takes presses (the bar's window).
  void frame_step() override;
  /// Opens an inner view, or starts a drag.
  void on_pointer_down() override;
  /// Follows the pointer, keeping the offset of the press.
  void on_pointer_drag() override;
  /// Tries to use the item on the target under it.
  void on_pointer_up() override;
  void on_trigger_enter(Node& other) override;
  void on_trigger_exit(Node& other) override;

  /// The closing animation; scheduled 0.5 s after the final board is completed.
  void game_complete_fun();
  /// Switches to the platform's end screen; scheduled 3 s after game_complete_fun.
  void congrts_page();

  /// Whether the picture's collider should take presses where the picture now stands.
  bool in_window() const;
  /// The final board has been completed in this run.
  static bool game_ended() { return game_end; }

  /// The final board of the tree (a board with `char_scale` set) when every one of its places
  /// is filled, or null. Loaded from a save, that is a game finished in an earlier run but left
  /// before its end screen came, which would otherwise offer nothing left to do.
  static corvina::HitScript* completed_final_board(Node& root);
  /// Ends such a game when play resumes: input closes and the closing animation and end screen
  /// follow at the times they follow the final drop, stepped by delayed calls of `host`.
  static void resume_ending(Behaviour& host, corvina::Global& global,
                            corvina::HitScript& final_board);
  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  bool open_inner_view();
  void drop_on_single_board(Node& target);
  void drop_on_multi_board(Node& target, Node& multi_board);
  void complete_look(corvina::HitScript& hs, bool placed_picture);
  /// The first step of the ending, shared by the final drop and a resumed finished game.
  static void begin_ending(corvina::Global* global, float final_char_scale);
  static void closing_animation(Node& root, Node* final_board, corvina::Global* global);
  static void end_screen(Node& root);

  static inline BehaviourRef<corvina::Global> Global;
  static inline float char_scale = 0;
  static inline bool game_end = false;
  static inline BehaviourRef<corvina::HitScript> HitScript;
};

}  // namespace corvina
