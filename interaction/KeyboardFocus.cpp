#include "interaction/KeyboardFocus.h"

#include <algorithm>

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "interaction/HotspotHighlight.h"
#include "interaction/Inventory_Script.h"
#include "interaction/box_add.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void KeyboardFocus::describe(TypeBuilder<KeyboardFocus>& type) {
  type.field("row_height", &KeyboardFocus::row_height);
  type.field("enabled", &KeyboardFocus::enabled);
}
CORVINA_DEFINE_BEHAVIOUR(KeyboardFocus)

namespace {

// The centre of the node's collider in the world, where a tap aims.
Vec3 aim_point(const Node& n) {
  const BoxCollider2D* c = n.collider();
  const Vec2 offset = c ? c->offset : Vec2{0, 0};
  return n.world_transform().apply({offset.x, offset.y, 0});
}

bool reachable(const Node& n) {
  const BoxCollider2D* c = n.collider();
  return n.active_in_hierarchy() && c && c->enabled && !c->trigger;
}

bool contains(const std::vector<Node*>& nodes, const Node* n) {
  return n && std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

void collect_buttons(Node& n, std::vector<Node*>& out) {
  if (!n.active_in_hierarchy()) return;
  if (n.button() && n.button()->interactable && !n.collider() && !contains(out, &n))
    out.push_back(&n);
  for (const auto& child : n.children()) collect_buttons(*child, out);
}

}  // namespace

void sort_reading_order(std::vector<Node*>& nodes, float row_height) {
  // From the top down, a row takes every node whose centre lies less than row_height below
  // the row's first (highest) one; each row then reads left to right.
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const Node* a, const Node* b) { return aim_point(*a).y > aim_point(*b).y; });
  for (auto row = nodes.begin(); row != nodes.end();) {
    const float top = aim_point(**row).y;
    auto end = row;
    while (end != nodes.end() && top - aim_point(**end).y < row_height) ++end;
    std::stable_sort(
        row, end, [](const Node* a, const Node* b) { return aim_point(*a).x < aim_point(*b).x; });
    row = end;
  }
}

void KeyboardFocus::start() {
  global_ = Global::find(node());
  highlight_ = node().behaviour<HotspotHighlight>();
}

std::vector<Node*> KeyboardFocus::focus_order() const {
  std::vector<Node*> out;
  if (!highlight_ || !global_) return out;
  Node& canvas = canvas_of(*global_);
  // Enter is the quit question's answer and the end screen's "play again" already.
  for (const char* own_keys : {"Title/quit_ask", "GameComplete"})
    if (Node* n = canvas.find(own_keys); n && n->active_in_hierarchy()) return out;
  // A screen over the game (the title, the open notebook) takes every press; the focus moves
  // over its buttons alone.
  for (const char* screen : {"Title", "notebook/page"})
    if (Node* over = canvas.find(screen); over && over->active_in_hierarchy()) {
      collect_buttons(*over, out);
      sort_reading_order(out, row_height);
      return out;
    }
  out = highlight_->tappable_now();
  if (Node* notebook = canvas.find("notebook/button")) collect_buttons(*notebook, out);
  // A close-up's buttons (a dial's "turn" and "OK") take a tap without a collider.
  if (Node* room = canvas.find_numbered("Bg", Global::current_bg)) collect_buttons(*room, out);
  if (Node* container = global_->zoom_container.get()) collect_buttons(*container, out);
  // The places that take an item in the bar are drop targets, which no tap reaches.
  for (Node* taker : highlight_->takers_now())
    if (!contains(out, taker)) out.push_back(taker);
  sort_reading_order(out, row_height);
  return out;
}

std::vector<Node*> KeyboardFocus::bar_items_shown() const {
  std::vector<Node*> out;
  Node* boxes = global_ ? global_->Boxes.get() : nullptr;
  if (!boxes) return out;
  const std::vector<Node*> column = box_add::slots(*boxes);
  for (size_t i = 0; i < column.size() && static_cast<int>(i) < Global::inv_arr.size(); ++i) {
    const int item = Global::inv_arr[static_cast<int>(i)];
    if (item == 0) continue;
    Node* picture = column[i]->child(item);
    const Inventory_Script* script = picture ? picture->behaviour<Inventory_Script>() : nullptr;
    if (script && picture->active_in_hierarchy() && script->in_window()) out.push_back(picture);
  }
  std::stable_sort(out.begin(), out.end(), [](const Node* a, const Node* b) {
    return a->world_position().y > b->world_position().y;
  });
  return out;
}

Vec2 KeyboardFocus::aim(const Node& n) const {
  return scene().camera().world_to_screen(aim_point(n));
}

void KeyboardFocus::move_focus(int step) {
  const std::vector<Node*> order = focus_order();
  if (order.empty()) {
    focus_ = NodeRef();
    return;
  }
  const auto at = std::find(order.begin(), order.end(), focus_.get());
  const long n = static_cast<long>(order.size());
  long i;
  if (at == order.end())
    i = step > 0 ? 0 : n - 1;
  else
    i = ((at - order.begin()) + step + n) % n;
  focus_ = order[static_cast<size_t>(i)]->ref();
}

void KeyboardFocus::tap(Node& target) {
  const Vec2 at = aim(target);
  pending_.push_back({PointerEvent::Kind::press, at});
  pending_.push_back({PointerEvent::Kind::release, at});
}

void KeyboardFocus::drag(Node& picture, Node& target) {
  const Vec2 from = aim(picture);
  const Vec2 to = aim(target);
  pending_.push_back({PointerEvent::Kind::press, from});
  // A few steps on the way, so the dragged item enters the target as under a finger.
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i)
    pending_.push_back(
        {PointerEvent::Kind::move, from + (to - from) * (static_cast<float>(i) / kSteps)});
  pending_.push_back({PointerEvent::Kind::release, to});
}

void KeyboardFocus::frame_step() {
  Input& input = scene().input();
  // A tap or drag under way ends before the next key counts; its last event is a release, so
  // the pointer is never left pressed, even when the menu opens meanwhile.
  // The Enter that presses the menu's Resume must not tap the room as well, whichever of the
  // two behaviours steps first in that frame.
  const bool menus_keys = Global::Pause || was_paused_;
  was_paused_ = Global::Pause;
  if (pending_.empty() && enabled && !menus_keys) {
    if (input.key_down(Key::next)) move_focus(1);
    if (input.key_down(Key::previous)) move_focus(-1);
    const std::vector<Node*> shown = bar_items_shown();
    for (int n = 1; n <= 9; ++n) {
      if (!input.key_down(item_key(n))) continue;
      Node* picture =
          n <= static_cast<int>(shown.size()) ? shown[static_cast<size_t>(n - 1)] : nullptr;
      if (picture && picture == picked_.get()) {
        picked_ = NodeRef();
        tap(*picture);
      } else if (picture) {
        picked_ = picture->ref();
      }
    }
    Node* focus = focus_.get();
    if (input.key_down(Key::confirm) && focus && contains(focus_order(), focus)) {
      if (Node* picture = picked_.get(); picture && contains(bar_items_shown(), picture))
        drag(*picture, *focus);
      else
        tap(*focus);
      picked_ = NodeRef();
    } else if (Node* canvas = global_ ? &canvas_of(*global_) : nullptr) {
      const char* arrow = input.key_down(Key::left)    ? "inventory/left_arw"
                          : input.key_down(Key::right) ? "inventory/right_arw"
                                                       : nullptr;
      if (Node* a = arrow ? canvas->find(arrow) : nullptr; a && contains(focus_order(), a)) tap(*a);
      // The up and down arrows scroll the bar, as its own up and down buttons do.
      const char* scroll = input.key_down(Key::up)     ? "inventory/ipanel_up"
                           : input.key_down(Key::down) ? "inventory/ipanel_down"
                                                       : nullptr;
      if (Node* b = scroll ? canvas->find(scroll) : nullptr; b && reachable(*b)) tap(*b);
    }
  }
  if (!pending_.empty()) {
    input.push_pointer(pending_.front());
    pending_.erase(pending_.begin());
  }
  // What went away (a view closed, an item used up) takes its focus or pick with it.
  const std::vector<Node*> order = focus_order();
  if (focus_.get() && !contains(order, focus_.get())) focus_ = NodeRef();
  if (picked_.get() && !contains(bar_items_shown(), picked_.get())) picked_ = NodeRef();
  if (!highlight_) return;
  std::vector<Node*> framed;
  if (!Global::Pause) {
    if (Node* f = focus_.get()) framed.push_back(f);
    if (Node* p = picked_.get()) framed.push_back(p);
  }
  highlight_->show_focus(framed);
}

}  // namespace corvina
