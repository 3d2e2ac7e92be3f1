#include "engine/overlap_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

namespace {

using Corners = OverlapTracker::Corners;

// Whether the projections of both boxes onto the normal of some edge of `edges` are apart.
bool separated(const Corners& edges, const Corners& a, const Corners& b) {
  for (int i = 0; i < 4; ++i) {
    const Vec2 e = edges[(i + 1) % 4] - edges[i];
    const Vec2 axis{-e.y, e.x};
    if (axis.x == 0 && axis.y == 0) continue;
    float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
    for (const Vec2& p : a) {
      const float d = p.x * axis.x + p.y * axis.y;
      amin = std::min(amin, d), amax = std::max(amax, d);
    }
    for (const Vec2& p : b) {
      const float d = p.x * axis.x + p.y * axis.y;
      bmin = std::min(bmin, d), bmax = std::max(bmax, d);
    }
    if (amax < bmin || bmax < amin) return true;
  }
  return false;
}

// Whether the boxes' extents along the world's x or y axis are apart. The edge normals alone
// miss this for a box turned edge-on (a card flipped a quarter turn): its short edges round
// to nothing and are skipped, and two such boxes on one line would meet however far apart.
bool apart_on_world_axes(const Corners& a, const Corners& b) {
  for (int axis = 0; axis < 2; ++axis) {
    float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
    for (const Vec2& p : a) {
      const float d = axis == 0 ? p.x : p.y;
      amin = std::min(amin, d), amax = std::max(amax, d);
    }
    for (const Vec2& p : b) {
      const float d = axis == 0 ? p.x : p.y;
      bmin = std::min(bmin, d), bmax = std::max(bmax, d);
    }
    if (amax < bmin || bmax < amin) return true;
  }
  return false;
}

}  // namespace

Corners OverlapTracker::world_corners(const BoxCollider2D& c) {
  const Affine m = c.node->world_transform();
  const float hx = c.size.x / 2, hy = c.size.y / 2;
  const Vec2 o = c.offset;
  Corners q;
  const Vec2 local[4] = {
      {o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
  for (int i = 0; i < 4; ++i) q[i] = m.apply({local[i].x, local[i].y, 0}).xy();
  return q;
}

bool OverlapTracker::overlap(const Corners& a, const Corners& b) {
  return !apart_on_world_axes(a, b) && !separated(a, a, b) && !separated(b, a, b);
}

void OverlapTracker::collect_boxes() {
  boxes_.clear();
  // Most frames nobody listens (no item is being dragged): then no pair can be found, and no
  // box is worth computing. The scene keeps the listeners apart, so finding that out costs
  // nothing with none and grows with their number, not with all the colliders'.
  const auto& listening = scene_.listening_colliders();
  if (std::none_of(listening.begin(), listening.end(),
                   [](const BoxCollider2D* c) { return c->enabled; }))
    return;
  for (BoxCollider2D* c : scene_.active_colliders()) {
    if (!c->enabled) continue;
    Box box{c, world_corners(*c), 0, 0, 0, 0, (c->node->hooks() & kHookOverlap) != 0};
    float min_x = box.corners[0].x, max_x = min_x, min_y = box.corners[0].y, max_y = min_y;
    bool finite = true;
    for (const Vec2& p : box.corners) {
      finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    if (finite) {
      // The same bounds the exact test compares first, so ruling a pair out by them changes
      // no answer.
      box.min_x = min_x, box.max_x = max_x, box.min_y = min_y, box.max_y = max_y;
    } else {
      // A box gone to infinity or NaN has no bounds to go by; the exact test decides alone.
      constexpr float inf = std::numeric_limits<float>::infinity();
      box.min_x = box.min_y = -inf;
      box.max_x = box.max_y = inf;
    }
    boxes_.push_back(box);
  }
}

void OverlapTracker::consider(const Box& a, const Box& b) {
  if (a.max_y < b.min_y || b.max_y < a.min_y) return;
  if (!a.collider->trigger && !b.collider->trigger) return;
  if (!overlap(a.corners, b.corners)) return;
  BoxCollider2D* lo = a.collider->id < b.collider->id ? a.collider : b.collider;
  BoxCollider2D* hi = lo == a.collider ? b.collider : a.collider;
  found_.push_back(Found{lo->id, hi->id, lo, hi});
}

void OverlapTracker::sweep() {
  order_.resize(boxes_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(),
            [this](uint32_t a, uint32_t b) { return boxes_[a].min_x < boxes_[b].min_x; });
  active_listeners_.clear();
  active_others_.clear();
  found_.clear();
  // Each pair is met once, when its second box (by left edge) comes in: against the listeners
  // still reaching that far, and, for a listener, also against the other colliders.
  auto prune = [this](std::vector<uint32_t>& active, float left) {
    for (size_t i = 0; i < active.size();) {
      if (boxes_[active[i]].max_x < left) {
        active[i] = active.back();
        active.pop_back();
      } else {
        ++i;
      }
    }
  };
  for (uint32_t index : order_) {
    const Box& box = boxes_[index];
    prune(active_listeners_, box.min_x);
    for (uint32_t other : active_listeners_) consider(boxes_[other], box);
    if (box.listener) {
      prune(active_others_, box.min_x);
      for (uint32_t other : active_others_) consider(boxes_[other], box);
      active_listeners_.push_back(index);
    } else {
      active_others_.push_back(index);
    }
  }
  std::sort(found_.begin(), found_.end());
}

void OverlapTracker::update() {
  collect_boxes();
  sweep();
  // Match this frame's pairs with last frame's: kept pairs keep their references, new ones
  // take fresh ones, old ones not found again have ended.
  next_.clear();
  ended_.clear();
  started_.clear();
  size_t old = 0;
  for (const Found& f : found_) {
    while (old < pairs_.size() &&
           (pairs_[old].a_id < f.a_id || (pairs_[old].a_id == f.a_id && pairs_[old].b_id < f.b_id)))
      ended_.push_back(std::move(pairs_[old++]));
    if (old < pairs_.size() && pairs_[old].a_id == f.a_id && pairs_[old].b_id == f.b_id) {
      next_.push_back(std::move(pairs_[old++]));
    } else {
      next_.push_back(Pair{f.a_id, f.b_id, f.a->node->ref(), f.b->node->ref()});
      started_.push_back(next_.back());
    }
  }
  while (old < pairs_.size()) ended_.push_back(std::move(pairs_[old++]));
  pairs_.swap(next_);
  for (const Pair& p : ended_) report(p, false);
  for (const Pair& p : started_) report(p, true);
  ended_.clear();
  started_.clear();
}

void OverlapTracker::report(const Pair& p, bool entered) {
  auto tell = [entered](Node* self, Node* other) {
    if (!self || !other || !self->active_in_hierarchy() || !(self->hooks() & kHookOverlap)) return;
    const size_t count = self->behaviours().size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour& b = *self->behaviours()[i];
      if (b.destroyed()) continue;
      if (entered)
        b.on_trigger_enter(*other);
      else
        b.on_trigger_exit(*other);
    }
  };
  tell(p.a.get(), p.b.get());
  tell(p.b.get(), p.a.get());
}

}  // namespace corvina
