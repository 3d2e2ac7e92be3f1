#include "puzzles/swap_empty.h"

namespace corvina {

namespace {

constexpr float kRefusalPause = 0.5f;

}  // namespace

const std::array<std::vector<int>, 19> swap_empty::main_arr = {{
    {},
    {2, 10},
    {1, 3, 5, 6},
    {2, 4, 6, 7},
    {3, 7, 8, 10},
    {2, 11},
    {2, 3, 7, 12},
    {3, 4, 6, 12},
    {4, 9},
    {8, 12},
    {1, 4},
    {5, 12},
    {6, 7, 9, 11},
    {},
    {},
    {},
    {},
    {},
    {},
}};

void swap_empty::describe(TypeBuilder<swap_empty>& type) {
  type.method("check_fun", &swap_empty::check_fun);
  type.method("move_enab_fun", &swap_empty::move_enab_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(swap_empty)

swap_empty::swap_empty() {
  total_objects = kPlaces;
  seen_val = 10;
  saw_another_hint = 0;
  iobj_remove = 36;
  ans_arr = {2, 4, 8, 5, 1, 10, 9, 12, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void swap_empty::wake() {
  RayPickPuzzle::wake();
  panel_steps::prepare_pieces(node(), total_objects, panel_steps::PieceParts::add_missing);
  for (int i = 1; i <= kPieces; ++i)
    if (Property* record = panel_steps::record_of(panel_steps::piece(node(), i))) record->pro = 1;
}

void swap_empty::click_fun() {
  Node* picked = current_target.get();
  Property* record = panel_steps::record_of(picked);
  if (!record || !move || !Global) return;
  if (record->pro == 1) {
    select_piece(*picked, *record);
    return;
  }
  if (record->pro != 0) return;
  if (const Property* piece_record = panel_steps::record_of(mclip1.get()))
    move_onto(*picked, *record, *piece_record);
}

void swap_empty::select_piece(Node& piece, Property& record) {
  // The piece selected before keeps the size its pulse had reached.
  scale_Sequence.kill();
  piece.set_local_scale({record.scale.x, record.scale.y, 0});
  select(piece, record, kPulseHalfSeconds, true);
}

void swap_empty::move_onto(Node& gap, const Property& gap_record, const Property& record) {
  move = false;
  mclip2 = gap.ref();
  if (may_exchange(main_arr, record.val, gap_record.val)) {
    exchange_selected();
    return;
  }
  refuse_move(&gap);
  mclip2 = NodeRef();
  schedule("move_enab_fun", kRefusalPause);
}

void swap_empty::check_fun() {
  // False when the panel was closed since the move, and its reset put everything back.
  if (!record_exchange()) return;
  mclip2 = NodeRef();
  // A gap marker's target is 0, which no place is, so only the nine pieces count.
  finish_check(panel_steps::log_places_on_target(*this, kPlaces, ans_arr, "ans...") >= kPieces);
}

}  // namespace corvina
