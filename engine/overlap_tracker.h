#pragma once
// Trigger overlaps. Every frame, after everything has moved, each enabled collider whose node
// has a behaviour that listens for overlaps is tested against every other enabled collider
// (at least one of the two being a trigger); pairs that start or stop overlapping are reported
// to the listening behaviours on both sides: first the pairs that ended, then those that
// started, each in the order of their collider ids. A collider that goes away (switched off,
// disabled, destroyed) ends its pairs at the next update.
//
// A frame with no listening collider costs nothing whatever the colliders (the scene keeps
// the listening ones apart). Otherwise it costs in proportion to the active colliders and
// the pairs that can meet: each collider's world corners and bounding box are computed once,
// a sweep over the boxes sorted by their left edge pairs a listener only with colliders whose
// boxes it reaches, and only those pairs get the exact test.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/lifetime.h"
#include "engine/math.h"

namespace corvina {

class Scene;
struct BoxCollider2D;

class OverlapTracker {
 public:
  explicit OverlapTracker(Scene& scene) : scene_(scene) {}
  void update();
  int pair_count() const { return static_cast<int>(pairs_.size()); }

  /// A collider's box in world space: its four corners in order round the box.
  using Corners = std::array<Vec2, 4>;
  static Corners world_corners(const BoxCollider2D& c);
  /// The exact test: whether two boxes given by their world corners overlap (touching counts).
  static bool overlap(const Corners& a, const Corners& b);

 private:
  struct Pair {
    uint64_t a_id, b_id;  // a_id < b_id
    NodeRef a, b;
  };
  /// A pair found this frame, before it is matched with last frame's.
  struct Found {
    uint64_t a_id, b_id;
    BoxCollider2D *a, *b;
    bool operator<(const Found& o) const { return a_id != o.a_id ? a_id < o.a_id : b_id < o.b_id; }
  };
  /// One enabled collider as this frame's sweep sees it.
  struct Box {
    BoxCollider2D* collider;
    Corners corners;
    float min_x, max_x, min_y, max_y;
    bool listener;
  };
  void collect_boxes();
  void sweep();
  void consider(const Box& a, const Box& b);
  void report(const Pair& p, bool entered);

  Scene& scene_;
  std::vector<Pair> pairs_;  // by (a_id, b_id)
  // Scratch kept from frame to frame so that a frame allocates nothing once warm.
  std::vector<Box> boxes_;
  std::vector<uint32_t> order_, active_listeners_, active_others_;
  std::vector<Found> found_;
  std::vector<Pair> next_, ended_, started_;
};

}  // namespace corvina
