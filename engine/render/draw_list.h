#pragma once
// Which parts of a scene are drawn, and in what order. Kept free of SDL so that the order can be
// reasoned about (and tested) apart from the pixels.

#include <vector>

namespace corvina {

class Node;

enum class DrawKind { sprite, image, raw_image, text };

struct DrawItem {
  const Node* node = nullptr;
  DrawKind kind = DrawKind::sprite;
  int sorting_order = 0;
};

/// The drawable parts of the active subtree under root, back to front: by sorting order, ties
/// in tree pre-order (parents before children, earlier siblings first), which is the rule of
/// Scene::drawn_above. A node's own parts go sprite, image, raw image, text. Hidden sprites and
/// switched-off subtrees are left out; activity is read from the active switches themselves, so
/// a scene that has not begun yet draws as it will on its first frame.
std::vector<DrawItem> collect_draw_items(const Node& root);

/// The nodes under root whose particle effect is showing a burst at scene time `now`: played,
/// and no longer ago than the effect's duration. Pre-order.
std::vector<const Node*> collect_bursts(const Node& root, double now);

}  // namespace corvina
