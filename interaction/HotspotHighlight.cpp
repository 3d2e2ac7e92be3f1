#include "interaction/HotspotHighlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "interaction/item_takers.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void HotspotHighlight::describe(TypeBuilder<HotspotHighlight>& type) {
  type.field("frame_color", &HotspotHighlight::frame_color);
  type.field("edge_width", &HotspotHighlight::edge_width);
  type.field("taker_color", &HotspotHighlight::taker_color);
  type.field("focus_color", &HotspotHighlight::focus_color);
  type.field("sorting_order", &HotspotHighlight::sorting_order);
  type.field("focus_sorting_order", &HotspotHighlight::focus_sorting_order);
  type.field("enabled", &HotspotHighlight::enabled);
}
CORVINA_DEFINE_BEHAVIOUR(HotspotHighlight)

namespace {

bool tappable(const Node& n) {
  const BoxCollider2D* c = n.collider();
  return n.active_in_hierarchy() && c && c->enabled && !c->trigger && c->size.x > 0 &&
         c->size.y > 0;
}

void collect(Node& n, std::vector<Node*>& out) {
  if (!n.active_in_hierarchy()) return;
  if (tappable(n)) out.push_back(&n);
  for (const auto& child : n.children()) collect(*child, out);
}

struct WorldBox {
  float left, right, bottom, top;
};

// The box of the collider, grown to the sprite where the sprite is larger: a board's sub-target
// waits on a collider smaller than the picture a player aims at.
// A node without a collider is a button (the keyboard focus goes to a close-up's buttons too),
// boxed by the button's size.
WorldBox world_box(const Node& n) {
  const BoxCollider2D* collider = n.collider();
  const Vec2 offset = collider ? collider->offset : Vec2{0, 0};
  Vec2 size = collider ? collider->size : n.button() ? n.button()->size : Vec2{0, 0};
  if (const Sprite* s = n.sprite())
    size = {std::max(size.x, s->size.x), std::max(size.y, s->size.y)};
  const Affine m = n.world_transform();
  WorldBox b{1e30f, -1e30f, 1e30f, -1e30f};
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      const Vec3 p = m.apply({offset.x + sx * size.x, offset.y + sy * size.y, 0});
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y);
      b.top = std::max(b.top, p.y);
    }
  return b;
}

}  // namespace

void HotspotHighlight::start() {
  global_ = Global::find(node());
}

std::vector<Node*> HotspotHighlight::tappable_now() const {
  std::vector<Node*> out;
  if (!global_) return out;
  Node& canvas = canvas_of(*global_);
  // The room and its arrows are switched off while a view covers them, so the open view's
  // hotspots and the room's never mix.
  if (Node* room = canvas.find_numbered("Bg", Global::current_bg)) collect(*room, out);
  if (Node* container = global_->zoom_container.get()) collect(*container, out);
  for (const char* arrow : {"inventory/left_arw", "inventory/right_arw"})
    if (Node* a = canvas.find(arrow); a && tappable(*a)) out.push_back(a);
  return out;
}

// A frame's look: its pieces' names, colour, and where each piece sits in a box of w by h with
// edges wx and wy wide (centre and size, in the frame's units).
struct HotspotHighlight::Style {
  const char* prefix;
  std::vector<const char*> pieces;
  Color color;
  void (*place)(Node& frame, float w, float h, float wx, float wy);
  int sorting_order = 0;  ///< Where the pieces draw.
};

namespace {

void place_piece(Node& frame, const char* piece, Vec3 at, Vec2 size) {
  Node* e = frame.find_child(piece);
  e->set_local_position(at);
  e->sprite()->size = size;
}

void place_edges(Node& frame, float w, float h, float wx, float wy) {
  place_piece(frame, "top", {0, h / 2 - wy / 2, 0}, {w, wy});
  place_piece(frame, "bottom", {0, -h / 2 + wy / 2, 0}, {w, wy});
  place_piece(frame, "left", {-w / 2 + wx / 2, 0, 0}, {wx, h});
  place_piece(frame, "right", {w / 2 - wx / 2, 0, 0}, {wx, h});
}

// Corner brackets a little outside the box, their arms a quarter of its shorter side long, in
// edges one and a half times as wide as the plain frame's.
void place_corners(Node& frame, float w, float h, float wx, float wy) {
  wx *= 1.5f;
  wy *= 1.5f;
  w += 2 * wx;
  h += 2 * wy;
  const float arm_x = std::max(std::min(w, h) / 4, 2 * wx);
  const float arm_y = std::max(std::min(w, h) / 4, 2 * wy);
  int i = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const std::string n = std::to_string(++i);
      place_piece(frame, ("across" + n).c_str(),
                  {sx * (w / 2 - arm_x / 2), sy * (h / 2 - wy / 2), 0}, {arm_x, wy});
      place_piece(frame, ("down" + n).c_str(), {sx * (w / 2 - wx / 2), sy * (h / 2 - arm_y / 2), 0},
                  {wx, arm_y});
    }
}

// Two rings of edges round the box, one and three edge widths outside it, so the focus stays
// clear of the plain frame on the box's own edge when Space is held too.
void place_double(Node& frame, float w, float h, float wx, float wy) {
  int ring = 0;
  for (const float grow : {2.0f, 6.0f}) {
    const float rw = w + grow * wx;
    const float rh = h + grow * wy;
    const std::string p = ring++ == 0 ? "" : "outer_";
    place_piece(frame, (p + "top").c_str(), {0, rh / 2 - wy / 2, 0}, {rw, wy});
    place_piece(frame, (p + "bottom").c_str(), {0, -rh / 2 + wy / 2, 0}, {rw, wy});
    place_piece(frame, (p + "left").c_str(), {-rw / 2 + wx / 2, 0, 0}, {wx, rh});
    place_piece(frame, (p + "right").c_str(), {rw / 2 - wx / 2, 0, 0}, {wx, rh});
  }
}

}  // namespace

Node& HotspotHighlight::frame_node(std::vector<NodeRef>& pool, size_t index, const Style& style) {
  while (pool.size() <= index || !pool[index]) {
    Node& frame = scene().create_node(style.prefix + std::to_string(pool.size() + 1), &node());
    for (const char* piece : style.pieces) {
      Node& e = scene().create_node(piece, &frame);
      Sprite& s = e.add_sprite();
      s.color = style.color;
      s.sorting_order = style.sorting_order;
    }
    if (pool.size() <= index)
      pool.push_back(frame.ref());
    else
      pool[index] = frame.ref();
  }
  return *pool[index].get();
}

void HotspotHighlight::show(const std::vector<Node*>& targets, const Style& style,
                            std::vector<NodeRef>& pool, std::vector<NodeRef>& shown) {
  shown.clear();
  const Affine base = node().world_transform();
  const float ux = std::fabs(base.m[0][0]) > 1e-9f ? base.m[0][0] : 1.0f;
  const float uy = std::fabs(base.m[1][1]) > 1e-9f ? base.m[1][1] : 1.0f;
  // Screen pixels to this node's units: the camera shows 800 design pixels across 8 world units.
  const float px = 0.01f;
  const float wx = edge_width * px / ux;
  const float wy = edge_width * px / uy;
  for (size_t i = 0; i < targets.size(); ++i) {
    const WorldBox b = world_box(*targets[i]);
    Node& frame = frame_node(pool, i, style);
    frame.set_active(true);
    frame.set_local_position(
        {((b.left + b.right) / 2 - base.t.x) / ux, ((b.bottom + b.top) / 2 - base.t.y) / uy, 0});
    style.place(frame, (b.right - b.left) / ux, (b.top - b.bottom) / uy, wx, wy);
    shown.push_back(targets[i]->ref());
  }
  for (size_t i = targets.size(); i < pool.size(); ++i)
    if (Node* f = pool[i].get()) f->set_active(false);
}

std::vector<Node*> HotspotHighlight::takers_now() const {
  std::vector<Node*> out;
  if (!global_) return out;
  Node& canvas = canvas_of(*global_);
  if (Node* room = canvas.find_numbered("Bg", Global::current_bg))
    collect_item_takers(*room, Global::inv_arr, out);
  if (Node* container = global_->zoom_container.get())
    collect_item_takers(*container, Global::inv_arr, out);
  return out;
}

void HotspotHighlight::show_focus(const std::vector<Node*>& targets) {
  const Style focus{
      "focus",
      {"top", "bottom", "left", "right", "outer_top", "outer_bottom", "outer_left", "outer_right"},
      focus_color,
      place_double,
      focus_sorting_order};
  show(targets, focus, focus_frames_, focus_framed_);
}

void HotspotHighlight::frame_step() {
  // Under the pause menu the frames would only show through its veil.
  const bool held =
      enabled && !Global::Pause && (eye_held_ || scene().input().key_held(Key::highlight));
  const Style plain{
      "frame", {"top", "bottom", "left", "right"}, frame_color, place_edges, sorting_order};
  const Style corners{
      "taker",
      {"across1", "down1", "across2", "down2", "across3", "down3", "across4", "down4"},
      taker_color,
      place_corners,
      sorting_order};
  if (!held) {
    if (!framed_.empty()) show({}, plain, frames_, framed_);
    if (!marked_.empty()) show({}, corners, marks_, marked_);
    return;
  }
  show(tappable_now(), plain, frames_, framed_);
  show(takers_now(), corners, marks_, marked_);
}

}  // namespace corvina
