#include "interaction/item_takers.h"

#include "core/global.h"
#include "core/save/inventory_list.h"
#include "engine/node.h"
#include "interaction/HitScript.h"
#include "interaction/scene_lookup.h"

namespace corvina {

namespace {

bool waiting(const Node& n) {
  const BoxCollider2D* c = n.collider();
  return n.active_in_hierarchy() && c && c->enabled && n.tag() == HitScript::kWaitingTag;
}

// The board a waiting target belongs to: its own node, or the board above "panel/<number>".
const HitScript* board_of(const Node& target) {
  if (const HitScript* hs = target.behaviour<HitScript>()) return hs;
  const Node* panel = target.parent();
  const Node* board = panel ? panel->parent() : nullptr;
  return board ? board->behaviour<HitScript>() : nullptr;
}

}  // namespace

bool takes_item(const HitScript& board, const Node& target, int item) {
  if (item == 0 || board.hit_arr.empty()) return false;
  if (board.hit_arr.size() == 1) return board.hit_arr[0] == item && !Global::hit_arr[item];
  // A board of several takes any of its numbers on a free sub-target; the flag set is the
  // sub-target's own number (Hit_Type 1) or the item's (Hit_Type 2).
  if (item < board.hit_arr.front() || item > board.hit_arr.back()) return false;
  if (board.Hit_Type == 1) return !Global::hit_arr[name_number(target.name(), 0)];
  if (board.Hit_Type == 2) return !Global::hit_arr[item];
  return false;
}

void collect_item_takers(Node& root, const InventoryList& bar, std::vector<Node*>& out) {
  if (!root.active_in_hierarchy()) return;
  if (waiting(root))
    if (const HitScript* board = board_of(root))
      for (int item : bar)
        if (takes_item(*board, root, item)) {
          out.push_back(&root);
          break;
        }
  for (const auto& child : root.children()) collect_item_takers(*child, bar, out);
}

}  // namespace corvina
