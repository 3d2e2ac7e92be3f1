#include "puzzles/empty1.h"

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

constexpr int kPieces = 6;
constexpr float kRefusalPause = 0.5f;
/// A tap pulses the piece once, more briefly than a selection in the other classes.
constexpr float kTapPulseHalfSeconds = 0.1f;

}  // namespace

void empty1::describe(TypeBuilder<empty1>& type) {
  type.method("check_fun", &empty1::check_fun);
  type.method("move_enab_fun", &empty1::move_enab_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(empty1)

empty1::empty1() {
  total_objects = kPieces;
  seen_val = 7;
  saw_another_hint = 0;
  iobj_remove = 4;
  // The seventh entry is never read.
  ans_arr = {4, 6, 1, 5, 2, 3, 0};
}

void empty1::wake() {
  RayPickPuzzle::wake();
  panel_steps::prepare_pieces(node(), total_objects, panel_steps::PieceParts::add_always);
  Node* gap = panel_steps::piece(node(), empty_val);
  mclip2 = gap ? gap->ref() : NodeRef();
}

void empty1::click_fun() {
  Node* tapped = current_target.get();
  Property* record = panel_steps::record_of(tapped);
  const Property* gap_record = panel_steps::record_of(mclip2.get());
  // Without its gap piece (logged at start-up) the puzzle cannot be played.
  if (!record || !gap_record || mclip1) return;
  move = false;
  select(*tapped, *record, kTapPulseHalfSeconds, false);
  if (may_exchange(main_arr, record->val, gap_record->val)) {
    exchange_selected();
    return;
  }
  refuse_move(tapped);
  mclip1 = NodeRef();
  schedule("move_enab_fun", kRefusalPause);
}

void empty1::check_fun() {
  if (!record_exchange()) return;
  mclip1 = NodeRef();
  finish_check(panel_steps::log_places_on_target(*this, total_objects, ans_arr) >= total_objects);
}

}  // namespace corvina
