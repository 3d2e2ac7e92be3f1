/*
 * Flattens a node tree into lists a painter can walk: drawable parts sorted by order, and nodes
 * with a burst in progress. Both walks visit a node before its children and stop at one whose own
 * switch is off, so its whole subtree drops out.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/node.h"

namespace corvina {

namespace {

void collect(const Node& n, std::vector<DrawItem>& out) {
  if (!n.active_self()) return;
  // Pushes follow the part order, which the stable sort keeps for equal sorting orders.
  if (const Sprite* s = n.sprite(); s && s->visible)
    out.push_back({&n, DrawKind::sprite, s->sorting_order});
  if (const Image* i = n.image()) out.push_back({&n, DrawKind::image, i->sorting_order});
  if (const RawImage* r = n.raw_image()) out.push_back({&n, DrawKind::raw_image, r->sorting_order});
  if (const Text* t = n.text()) out.push_back({&n, DrawKind::text, t->sorting_order});
  for (const auto& c : n.children()) collect(*c, out);
}

void collect_playing(const Node& n, double now, std::vector<const Node*>& out) {
  if (!n.active_self()) return;
  // A negative started_at is passed over; at an age exactly equal to duration the node is still
  // listed.
  if (const ParticleEffect* p = n.particles(); p && p->started_at >= 0) {
    const double age = now - p->started_at;
    if (age >= 0 && age <= p->duration) out.push_back(&n);
  }
  for (const auto& c : n.children()) collect_playing(*c, now, out);
}

}  // namespace

std::vector<DrawItem> collect_draw_items(const Node& root) {
  std::vector<DrawItem> items;
  collect(root, items);
  // Pre-order is already the tie-break, so a stable sort by order alone gives drawing order.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.sorting_order < b.sorting_order;
  });
  return items;
}

std::vector<const Node*> collect_bursts(const Node& root, double now) {
  std::vector<const Node*> nodes;
  collect_playing(root, now, nodes);
  return nodes;
}

}  // namespace corvina
