#pragma once
// The base of the puzzle classes that take their input by a point query: every frame in which
// the primary button goes down while a close-up is open and the class's `move` gate is open,
// the collider the press went to (Input::pressed_collider: the topmost one under the pointer,
// unless a button took the press) becomes `current_target` and the class's `click_fun()` runs
// (a pick on a node without a Property, such as "zoom_close", is left to click_fun to ignore).
// Closing the panel unsolved puts the pieces back; an inner view opened over it does not.
//
// Derived classes name themselves as the template argument (class Swap : public
// RayPickPuzzle<Swap>), so that each class gets its own class-wide fields: one panel per class.
// They set their fixed settings in their constructor, call prepare_pieces() from wake(),
// provide click_fun() and check_fun(), run solve() when their own test passes and register
// open_fun, check_fun and their other delayed calls in describe().
//
// The classes whose pieces change places share the steps of a move: select() the first piece,
// pick_pair() for two picked pieces, may_exchange() for a neighbour table, exchange_selected()
// for the glide and the check it schedules (or refuse_move(at)), and record_exchange() and
// finish_check() in that check.

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/global.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tween.h"
#include "interaction/refusal_feedback.h"
#include "interaction/scene_lookup.h"
#include "puzzles/Property.h"
#include "puzzles/panel_puzzle.h"
#include "puzzles/panel_steps.h"
#include "puzzles/piece_exchange.h"

namespace corvina {

template <class Derived>
class RayPickPuzzle : public PanelPuzzle<Derived> {
  using Panel = PanelPuzzle<Derived>;

 public:
  // Class-wide fields: one copy per puzzle class, kept from one opening of the panel to the next.

  /// The node hit by the latest pick.
  static inline NodeRef current_target;
  /// The first and second selected pieces.
  static inline NodeRef mclip1;
  static inline NodeRef mclip2;
  /// Picking gate: closed while a move or check runs, and for good after success.
  static inline bool move = true;

  // Class-wide fields of the classes that move pieces.

  /// Exchanges need neighbouring places (may_exchange); nothing in the game changes it.
  static inline bool move_condition = true;
  /// The neighbours of the first piece's place, taken by may_exchange.
  static inline std::vector<int> temp_arr;
  /// Local positions of the first and second piece when an exchange starts.
  static inline Vec2 temp_pos1;
  static inline Vec2 temp_pos2;

  /// Seconds from the pick that starts an exchange to its check.
  static constexpr float kCheckDelay = 0.3f;
  /// The pulse of a selected piece: to 115 %, each way over kPulseHalfSeconds unless a class
  /// gives its own.
  static constexpr float kPulseFactor = 1.15f;
  static constexpr float kPulseHalfSeconds = 0.5f;

  // Per-instance settings, fixed by each class.

  /// Clue gate: 0 off, anything else on.
  int seen_val = 0;
  int saw_another_hint = 0;
  int iobj_remove = 0;
  int total_objects = 0;
  /// Entry i - 1: the place where piece "b<i>" must stand.
  std::vector<int> ans_arr;
  /// The running pulse or flip of the selected piece.
  Sequence scale_Sequence;

  /// The pick by ray: the collider the pointer routing gave this frame's press, so that a
  /// press a button took (the pause menu's veil, a control over the view) picks nothing here.
  void frame_step() override {
    if (!move || !Global::zoom) return;
    // A right arrangement that waited for its clue counts once the clue is seen.
    if (this->clue_arrived()) {
      solve();
      return;
    }
    Node* hit = this->scene().input().pressed_collider();
    // The press's own handlers, which run first, may have switched it off meanwhile.
    if (!hit || !hit->active_in_hierarchy() || !hit->collider() || !hit->collider()->enabled)
      return;
    current_target = hit->ref();
    static_cast<Derived&>(*this).click_fun();
  }

  /// The reset of an unsolved panel, unless an inner view was opened over it.
  void on_disable() override {
    if (Global::inner_open) return;
    // An exchange still under way would carry its pieces off the places the reset gives them.
    exchange_.stop();
    panel_steps::put_pieces_back(this->node(), total_objects, moves_pieces());
    for (int i = 1; i <= total_objects; ++i) {
      Node* p = panel_steps::piece(this->node(), i);
      if (Property* record = panel_steps::record_of(p)) reset_piece(*p, *record);
    }
    scale_Sequence.kill();
    clear_selection();
    // A check or a reopening still pending belongs to the closed play.
    this->end_play();
    move = true;
  }

  /// Opens picking again; a delayed call after a refused move in the classes that pause then.
  void move_enab_fun() { move = true; }

  /// Puts the class-wide fields back as in a fresh process.
  static void reset_class_state() {
    current_target = NodeRef();
    mclip1 = NodeRef();
    mclip2 = NodeRef();
    move = true;
    move_condition = true;
    temp_arr.clear();
    temp_pos1 = {};
    temp_pos2 = {};
    Panel::reset_class_state();
  }

 protected:
  /// The solve sequence, once the class's own test has passed. Behind the clue gate (when
  /// `seen_val` is on) it logs "hint_false", tells the player the clue is missing
  /// (tell_clue_missing), opens picking again and waits for the clue: seen while the
  /// arrangement still stands, the clue makes the next frame step run this again (await_clue,
  /// dropped by the next exchange and by the reset); otherwise it logs
  /// "sucesss", closes input until the view has closed, stores the solution and schedules
  /// open_fun. `move` stays closed, so the solved puzzle takes no more picks.
  void solve() {
    if (!Global) return;
    if (!panel_steps::pass_clue_gate(*this, seen_val)) {
      this->tell_clue_missing();
      this->await_clue();
      move = true;
      return;
    }
    // Closed already when a move led here, but not when a waiting arrangement's clue arrived.
    move = false;
    this->succeed({saw_another_hint, iobj_remove});
  }

  /// The end of every check: the solve sequence when the class's own test passed, otherwise
  /// picking opens again.
  void finish_check(bool solved) {
    if (solved)
      solve();
    else
      move = true;
  }

  /// The first pick of a move: "clk_snd", `piece` taken as `mclip1`, drawn above its recorded
  /// order and pulsed to kPulseFactor and back, over `pulse_half_seconds` each way, once or
  /// without end.
  void select(Node& piece, const Property& record, float pulse_half_seconds, bool endless) {
    Global->Play_Sound("clk_snd");
    mclip1 = piece.ref();
    scale_Sequence = panel_steps::start_pulse(piece, kPulseFactor, pulse_half_seconds, endless);
    current_target = NodeRef();
    panel_steps::raise_above(piece, record);
  }

  /// The pick step of the classes where the player picks two pieces to exchange. With no piece
  /// selected, a pick on a piece selects it (select(), pulsing without end). A pick on another
  /// piece takes it as `mclip2`, stops the first one's pulse, gives the first its recorded
  /// scale back (depth scale 0) and returns true: the class then exchanges the two or refuses.
  /// Any other pick (not on a piece, the selected piece again, or no controller) does nothing.
  bool pick_pair() {
    Node* picked = current_target.get();
    const Property* record = panel_steps::record_of(picked);
    if (!record || !Global) return false;
    Node* first = mclip1.get();
    if (!first) {
      select(*picked, *record, kPulseHalfSeconds, true);
      return false;
    }
    if (picked == first) return false;
    mclip2 = picked->ref();
    scale_Sequence.kill();
    const Property& first_record = *panel_steps::record_of(first);
    first->set_local_scale({first_record.scale.x, first_record.scale.y, 0});
    return true;
  }

  /// Whether the pieces on places `from` and `to` may change places: `to` is in the row of
  /// `table` for `from` (entry k lists the places next to place k; a place outside the table
  /// has none), or `move_condition` is off. The row is kept in `temp_arr`.
  static bool may_exchange(std::span<const std::vector<int>> table, int from, int to) {
    const bool in_table = from >= 0 && static_cast<size_t>(from) < table.size();
    temp_arr = in_table ? table[static_cast<size_t>(from)] : std::vector<int>{};
    return !move_condition || std::find(temp_arr.begin(), temp_arr.end(), to) != temp_arr.end();
  }

  /// The move of `mclip1` and `mclip2`, both pieces with records: "move_btn_snd", picking
  /// closed, the two gliding onto each other's spots (recorded in `temp_pos1` and
  /// `temp_pos2`) with `mclip2` drawn above `mclip1`'s recorded order, and check_fun
  /// kCheckDelay later.
  void exchange_selected() {
    Node* first = mclip1.get();
    Node* second = mclip2.get();
    const Property* first_record = panel_steps::record_of(first);
    if (!first_record || !second) return;
    Global->Play_Sound("move_btn_snd");
    move = false;
    this->stop_awaiting_clue();
    exchange_.start(*first, *second, *first_record, temp_pos1, temp_pos2);
    this->schedule("check_fun", kCheckDelay);
  }

  /// A move the neighbour table does not allow: "wrong_clk_snd", the screen's shake and the
  /// refusal sign over `at`, the piece tapped last. What the selection and the picking gate do
  /// then is the class's own.
  void refuse_move(Node* at) {
    Global->Play_Sound("wrong_clk_snd");
    Global->shake_effect();
    if (at) show_refusal_sign(*Global, *at, Refusal::wrong_answer);
  }

  /// The start of the check after a move: the `val`s of `mclip1` and `mclip2` exchanged, as
  /// their places were. False, and nothing done, when the panel was closed meanwhile (its reset
  /// dropped the selection).
  static bool record_exchange() {
    Property* a = panel_steps::record_of(mclip1.get());
    Property* b = panel_steps::record_of(mclip2.get());
    if (!a || !b) return false;
    std::swap(a->val, b->val);
    return true;
  }

  /// Both selected pieces forgotten.
  static void drop_selection() {
    mclip1 = NodeRef();
    mclip2 = NodeRef();
  }

  /// Whether the reset puts pieces back at their recorded positions.
  virtual bool moves_pieces() const { return true; }
  /// A class's own reset of one piece, after its place, scale and value.
  virtual void reset_piece(Node& /*piece*/, Property& /*record*/) {}
  /// The reset's clearing of the selection.
  virtual void clear_selection() { drop_selection(); }

  using Panel::Global;
  /// The two pieces of the latest move, gliding onto each other's spots.
  PieceExchange exchange_;
};

}  // namespace corvina
