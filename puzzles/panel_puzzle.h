#pragma once
// The base of every puzzle class on a puzzle panel: the controller, found when the puzzle first
// becomes active and kept class-wide, and the close of the view the puzzle solved (open_fun).
// Derived classes name themselves as the template argument (class Lock : public
// PanelPuzzle<Lock>), so that each class keeps its own reference, as every puzzle class of the
// game has its own `Global`.
//
// The panel answers the player in two ways of its own, each only where the scene gives it the
// node: a right answer that the clue gate refuses switches the panel's child "clue_missing" on
// for a moment (tell_clue_missing), and success switches its child "solved_mark" on before the
// view closes (panel_steps::store_solution).
//
// Delayed steps of play (a check after a move, the reopening of picks after a refusal) are
// scheduled with schedule(), and the puzzle's reset drops them with end_play(): a step
// left pending when the panel closed belongs to the closed play, and run in the next opening it
// would act on that play's pieces or open a gate in the middle of its move. The close after
// success (open_fun) is not such a step: the solved view's hotspot must take its solved look
// however the player left the view.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/global.h"
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/type_builder.h"
#include "puzzles/panel_steps.h"

namespace corvina {

template <class Derived>
class PanelPuzzle : public Behaviour {
 public:
  /// Finds the controller.
  void wake() override { Global = BehaviourRef<corvina::Global>(corvina::Global::find(node())); }

  /// Closes the panel after success; a delayed call 0.3 s after it.
  void open_fun() {
    if (Global) panel_steps::close_solved_view(*this, *Global, solved_);
  }

  /// Switches the panel's "clue_missing" off again; a delayed call after tell_clue_missing.
  void clue_missing_off() {
    if (Global) panel_steps::switch_panel_child(*this, *Global, panel_steps::kClueMissing, false);
  }

  /// Puts the class-wide fields back as in a fresh process.
  static void reset_class_state() { Global = BehaviourRef<corvina::Global>(); }

  /// Registers the delayed calls that every puzzle class shares; each class's describe() calls
  /// it.
  static void describe_panel(TypeBuilder<Derived>& type) {
    type.method("open_fun", &Derived::open_fun);
    type.method("clue_missing_off", &Derived::clue_missing_off);
  }

 protected:
  /// A delayed self-call of `method` after `seconds`, as one step of the play under way: the
  /// next reset drops it (end_play), so it never reaches a later opening of the panel.
  void schedule(std::string_view method, float seconds) {
    this->invoke(method, seconds);
    if (std::find(scheduled_.begin(), scheduled_.end(), method) == scheduled_.end())
      scheduled_.emplace_back(method);
  }
  /// The reset's end of the play under way: every call schedule() made that has not run yet is
  /// dropped, the "clue_missing" mark it would have switched off goes off now, and a right
  /// board refused for its clue no longer waits.
  void end_play() {
    for (const std::string& method : scheduled_) this->cancel_invoke(method);
    scheduled_.clear();
    clue_missing_off();
    awaiting_clue_ = false;
  }

  /// The clue gate has refused a right board (arrangement or entry) that stays as it is. When
  /// the clue is seen while it still stands (read in an inner view over the panel, most
  /// often), the puzzle counts it then: clue_arrived() says so at the class's next frame step.
  void await_clue() { awaiting_clue_ = true; }
  /// The board has changed since the refusal; its next check decides again.
  void stop_awaiting_clue() { awaiting_clue_ = false; }
  /// True once, when a refused right board still stands and its clue has now been seen.
  bool clue_arrived() {
    if (!awaiting_clue_ || !panel_steps::clue_seen()) return false;
    awaiting_clue_ = false;
    return true;
  }

  /// The clue gate has refused a right answer: the panel's "clue_missing" shows for
  /// panel_steps::kClueMissingSeconds (a refusal meanwhile starts the time again), and
  /// "clue_missing_snd" plays where the scene has that sound. Nothing else changes.
  void tell_clue_missing() {
    if (!Global) return;
    if (panel_steps::switch_panel_child(*this, *Global, panel_steps::kClueMissing, true)) {
      this->cancel_invoke("clue_missing_off");
      schedule("clue_missing_off", panel_steps::kClueMissingSeconds);
    }
    panel_steps::play_if_present(*this, *Global, "clue_missing_snd");
  }

  /// The common end of the solve sequence (panel_steps::store_solution) through this class's
  /// controller, which must be there; open_fun then closes the view it solved.
  void store_solution(SolveRewards rewards) {
    solved_ = panel_steps::store_solution(*this, *Global, rewards);
  }
  /// The success of the picking puzzles and of the dial: "sucesss", input closed until the view
  /// has closed, then store_solution.
  void succeed(SolveRewards rewards) {
    scene().platform().log("sucesss");
    corvina::Global::mouse_enabled = false;
    store_solution(rewards);
    solved_.input_closed = true;
  }

  static inline BehaviourRef<corvina::Global> Global;

 private:
  SolvedView solved_;
  /// A right board waits for its clue (await_clue).
  bool awaiting_clue_ = false;
  /// The methods schedule() has scheduled since the last reset.
  std::vector<std::string> scheduled_;
};

}  // namespace corvina
