#include "interaction/HotspotHighlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "interaction/scene_lookup.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace corvina {

void HotspotHighlight::describe(TypeBuilder<HotspotHighlight>& type) {
  type.field("frame_color", &HotspotHighlight::frame_color);
  type.field("edge_width", &HotspotHighlight::edge_width);
  type.field("sorting_order", &HotspotHighlight::sorting_order);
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

WorldBox world_box(const Node& n) {
  const BoxCollider2D& c = *n.collider();
  const Affine m = n.world_transform();
  WorldBox b{1e30f, -1e30f, 1e30f, -1e30f};
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      const Vec3 p = m.apply({c.offset.x + sx * c.size.x, c.offset.y + sy * c.size.y, 0});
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

Node& HotspotHighlight::frame_node(size_t index) {
  while (frames_.size() <= index || !frames_[index]) {
    Node& frame = scene().create_node("frame" + std::to_string(frames_.size() + 1), &node());
    for (const char* edge : {"top", "bottom", "left", "right"}) {
      Node& e = scene().create_node(edge, &frame);
      Sprite& s = e.add_sprite();
      s.color = frame_color;
      s.sorting_order = sorting_order;
    }
    if (frames_.size() <= index)
      frames_.push_back(frame.ref());
    else
      frames_[index] = frame.ref();
  }
  return *frames_[index].get();
}

void HotspotHighlight::show(const std::vector<Node*>& targets) {
  framed_.clear();
  const Affine base = node().world_transform();
  const float ux = std::fabs(base.m[0][0]) > 1e-9f ? base.m[0][0] : 1.0f;
  const float uy = std::fabs(base.m[1][1]) > 1e-9f ? base.m[1][1] : 1.0f;
  // Screen pixels to this node's units: the camera shows 800 design pixels across 8 world units.
  const float px = 0.01f;
  const float wx = edge_width * px / ux;
  const float wy = edge_width * px / uy;
  for (size_t i = 0; i < targets.size(); ++i) {
    const WorldBox b = world_box(*targets[i]);
    Node& frame = frame_node(i);
    frame.set_active(true);
    frame.set_local_position(
        {((b.left + b.right) / 2 - base.t.x) / ux, ((b.bottom + b.top) / 2 - base.t.y) / uy, 0});
    const float w = (b.right - b.left) / ux;
    const float h = (b.top - b.bottom) / uy;
    auto place = [&](const char* edge, Vec3 at, Vec2 size) {
      Node* e = frame.find_child(edge);
      e->set_local_position(at);
      e->sprite()->size = size;
    };
    place("top", {0, h / 2 - wy / 2, 0}, {w, wy});
    place("bottom", {0, -h / 2 + wy / 2, 0}, {w, wy});
    place("left", {-w / 2 + wx / 2, 0, 0}, {wx, h});
    place("right", {w / 2 - wx / 2, 0, 0}, {wx, h});
    framed_.push_back(targets[i]->ref());
  }
  for (size_t i = targets.size(); i < frames_.size(); ++i)
    if (Node* f = frames_[i].get()) f->set_active(false);
}

void HotspotHighlight::frame_step() {
  // Under the pause menu the frames would only show through its veil.
  const bool held =
      enabled && !Global::Pause && (eye_held_ || scene().input().key_held(Key::highlight));
  if (!held) {
    if (!framed_.empty()) show({});
    return;
  }
  show(tappable_now());
}

}  // namespace corvina
