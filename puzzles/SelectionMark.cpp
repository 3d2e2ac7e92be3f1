/*
 * Draws a frame of four thin sprites round the piece that a picking puzzle has selected. Each
 * frame_step looks the selection up afresh, measures the piece in world space and converts that
 * box into this node's units to place the edges. The frame node is built at the first selection,
 * then hidden and shown again as selections go and come.
 */
#include "puzzles/SelectionMark.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/scene.h"
#include "puzzles/FindSame.h"
#include "puzzles/Swap_Puzzle.h"
#include "puzzles/count_puzzle.h"
#include "puzzles/empty1.h"
#include "puzzles/swap_empty.h"

namespace corvina {

void SelectionMark::describe(TypeBuilder<SelectionMark>& type) {
  type.field("color", &SelectionMark::color);
  type.field("edge_width", &SelectionMark::edge_width);
  type.field("margin", &SelectionMark::margin);
  type.field("sorting_order", &SelectionMark::sorting_order);
}
CORVINA_DEFINE_BEHAVIOUR(SelectionMark)

namespace {

// The picked piece of the picking puzzle on show: one panel per class, so at most one shows.
Node* selected_piece() {
  // An entry counts only while its piece is active in the hierarchy and has a sprite, since the
  // sprite's size gives the frame its measure.
  for (Node* n :
       {Swap_Puzzle1::mclip1.get(), Swap_Puzzle2::mclip1.get(), Swap_Puzzle3::mclip1.get(),
        Swap_Puzzle4::mclip1.get(), count_puzzle::mclip1.get(), empty1::mclip1.get(),
        swap_empty::mclip1.get(), FindSame::mclip1.get()})
    if (n && n->active_in_hierarchy() && n->sprite()) return n;
  return nullptr;
}

}  // namespace

Node& SelectionMark::frame() {
  // Built again if the earlier frame node no longer exists.
  if (Node* f = frame_.get()) return *f;
  Node& f = scene().create_node("selection_frame", &node());
  // frame_step finds the edges by these names and uses the result unchecked, so the two lists must
  // agree.
  for (const char* edge : {"top", "bottom", "left", "right"}) {
    Sprite& s = scene().create_node(edge, &f).add_sprite();
    s.color = color;
    s.sorting_order = sorting_order;
  }
  frame_ = f.ref();
  return f;
}

void SelectionMark::frame_step() {
  Node* piece = selected_piece();
  marked_ = piece ? piece->ref() : NodeRef();
  if (!piece) {
    if (Node* f = frame_.get()) f->set_active(false);
    // The next selection starts near full brightness: at time 0 the glow is 0.83 + 0.17 = 1.
    time_ = 0;
    return;
  }
  time_ += scene().delta_time();
  Node& f = frame();
  f.set_active(true);
  // The piece's box in this node's units, as drawn now (its pulse included).
  const Affine to_world = piece->world_transform();
  const Affine base = node().world_transform();
  // A scale of nearly 0 would make the divisions below blow up, so 1 stands in for it.
  const float ux = std::fabs(base.m[0][0]) > 1e-9f ? base.m[0][0] : 1.0f;
  const float uy = std::fabs(base.m[1][1]) > 1e-9f ? base.m[1][1] : 1.0f;
  const Vec2 size = piece->sprite()->size;
  float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      // All four corners are taken, so a turned or mirrored piece still gets an upright box that
      // encloses it.
      const Vec3 p = to_world.apply({sx * size.x, sy * size.y, 0});
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
  // Design pixels to world units: the camera shows 800 of them across 8 units.
  const float px = 0.01f;
  const float mx = margin * px, my = margin * px;
  // The margin is added on both sides: a piece 1 unit wide with margin 3 gives 1.06 at scale 1.
  const float w = (right - left + 2 * mx) / ux;
  const float h = (top - bottom + 2 * my) / uy;
  const float wx = edge_width * px / ux;
  const float wy = edge_width * px / uy;
  f.set_local_position(
      {((left + right) / 2 - base.t.x) / ux, ((bottom + top) / 2 - base.t.y) / uy, 0});
  // Brightness pulses once a second, between full and two thirds.
  const float glow = 0.83f + 0.17f * std::cos(6.2831853f * time_);
  auto place = [&](const char* edge, Vec3 at, Vec2 edge_size) {
    Node* e = f.find_child(edge);
    e->set_local_position(at);
    Sprite& s = *e->sprite();
    s.size = edge_size;
    s.color = {color.r * glow, color.g * glow, color.b * glow, color.a};
  };
  // Each edge is moved in by half its thickness, so its outer side lies on the box. With w 1.06
  // and wx 0.05 the left edge is centred at -0.505.
  place("top", {0, h / 2 - wy / 2, 0}, {w, wy});
  place("bottom", {0, -h / 2 + wy / 2, 0}, {w, wy});
  place("left", {-w / 2 + wx / 2, 0, 0}, {wx, h});
  place("right", {w / 2 - wx / 2, 0, 0}, {wx, h});
}

}  // namespace corvina
