#pragma once
// Which places would take an item the player holds in the bar now: the waiting targets of the
// hit boards (the board itself for a one-item board, its "panel/<number>" sub-targets for a
// board of several) that a drop of one of the bar's items would fill, by the same rules the
// dragged item applies when it lands. What the pointer cannot reach (switched off, a collider
// disabled or no longer waiting) is never a taker, so nothing hidden is given away.

#include <vector>

namespace corvina {

class HitScript;
class InventoryList;
class Node;

/// Whether a drop of `item` on the waiting target `target` of `board` would be taken.
bool takes_item(const HitScript& board, const Node& target, int item);

/// The waiting targets below `root` (in tree order) that take at least one item of `bar`.
void collect_item_takers(Node& root, const InventoryList& bar, std::vector<Node*>& out);

}  // namespace corvina
