#include "puzzles/count_puzzle.h"

#include <string>

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

constexpr int kTiles = 9;

}  // namespace

void count_puzzle::describe(TypeBuilder<count_puzzle>& type) {
  type.method("check_fun", &count_puzzle::check_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(count_puzzle)

count_puzzle::count_puzzle() {
  total_objects = kTiles;
  seen_val = 1;
  saw_another_hint = 0;
  iobj_remove = 2;
}

void count_puzzle::wake() {
  RayPickPuzzle::wake();
  // The numbers live in the records the scene gives; a record made here would count 0.
  for (int i = 1; i <= total_objects; ++i) {
    const Node* tile = panel_steps::piece(node(), i);
    if (tile && !panel_steps::record_of(tile))
      scene().platform().log_warning("count_puzzle tile '" + tile->path() +
                                     "' has no Property with its number 'pro'; it counts 0");
  }
  panel_steps::prepare_pieces(node(), total_objects,
                              panel_steps::PieceParts::add_both_without_record);
}

void count_puzzle::click_fun() {
  scene().platform().log("hitttt");
  if (pick_pair()) exchange_selected();
}

void count_puzzle::check_fun() {
  if (!record_exchange()) return;
  drop_selection();
  int row = 0;
  int column = 0;
  for (int i = 1; i <= total_objects; ++i) {
    const Node* tile = panel_steps::piece(node(), i);
    const Property* r = panel_steps::record_of(tile);
    if (!r) continue;
    const Vec3 at = tile->local_position();
    if (at.y == 0) row += r->pro;
    if (at.x == 0) column += r->pro;
  }
  scene().platform().log("cnt..." + std::to_string(row) + "..." + std::to_string(column));
  finish_check(column == kSum && row == kSum);
}

}  // namespace corvina
