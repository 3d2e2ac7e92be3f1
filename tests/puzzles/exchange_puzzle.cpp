#include "exchange_puzzle.h"

namespace corvina::puzzle_test {

namespace {

/// The settings live in the protocol's base; the type builder wants members of the class.
template <class F>
F ExchangePuzzle::*own(F RayPickPuzzle<ExchangePuzzle>::*member) {
  return member;
}

}  // namespace

void ExchangePuzzle::describe(TypeBuilder<ExchangePuzzle>& type) {
  type.field("total_objects", own(&ExchangePuzzle::total_objects));
  type.field("ans_arr", own(&ExchangePuzzle::ans_arr));
  type.field("seen_val", own(&ExchangePuzzle::seen_val));
  type.flag_field("saw_another_hint", own(&ExchangePuzzle::saw_another_hint));
  type.flag_field("iobj_remove", own(&ExchangePuzzle::iobj_remove));
  type.method("check_fun", &ExchangePuzzle::check_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(ExchangePuzzle)

void ExchangePuzzle::wake() {
  RayPickPuzzle::wake();
  panel_steps::prepare_pieces(node(), total_objects, panel_steps::PieceParts::add_missing);
}

void ExchangePuzzle::click_fun() {
  if (pick_pair()) exchange_selected();
}

void ExchangePuzzle::check_fun() {
  if (!record_exchange()) return;
  drop_selection();
  finish_check(panel_steps::log_places_on_target(*this, total_objects, ans_arr) >= total_objects);
}

}  // namespace corvina::puzzle_test
