/*
 * Turns queued pointer events into calls on the scene's behaviours and clicks on its UI buttons.
 * An event's screen point is taken through the camera to a world point, which is tested against
 * the scene's colliders and the tree's buttons; the results drive hover, press and release. The
 * press remembers its target in one of two references, button or collider node, and the release
 * reads and clears them. A held press is followed by a drag call once the batch is done.
 */
#include "engine/pointer_router.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

namespace {
template <class Hook>
void send(Node* node, Hook hook) {
  if (!node || !node->active_in_hierarchy() || !(node->hooks() & kHookPointer)) return;
  // A handler may add behaviours to the node; only those there now are called.
  const size_t count = node->behaviours().size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour& b = *node->behaviours()[i];
    // Checked before each call, as an earlier handler may have switched the node off.
    if (!b.destroyed() && node->active_in_hierarchy()) (b.*hook)();
  }
}

bool button_contains(const Node& n, Vec2 world) {
  BoxCollider2D rect;
  rect.size = n.button()->size;
  rect.node = const_cast<Node*>(&n);
  return Scene::contains(rect, world);
}

void find_button(Node& n, Vec2 world, Node*& best) {
  if (!n.active_in_hierarchy()) return;
  if (n.button() && n.button()->interactable && button_contains(n, world) &&
      (!best || Scene::drawn_above(n, *best)))
    best = &n;
  for (const auto& c : n.children()) find_button(*c, world, best);
}
}  // namespace

Node* PointerRouter::button_at(Vec2 world) {
  Node* best = nullptr;
  find_button(scene_.root(), world, best);
  return best;
}

void PointerRouter::update_hover(Vec2 world) {
  BoxCollider2D* c = scene_.collider_at(world);
  Node* now = c ? c->node : nullptr;
  if (now == hovered_.get()) return;
  Node* before = hovered_.get();
  hovered_ = now ? now->ref() : NodeRef();
  send(before, &Behaviour::on_pointer_exit);
  send(now, &Behaviour::on_pointer_enter);
}

void PointerRouter::process(Input& input) {
  bool pressed_now = false;
  std::vector<PointerEvent> events;
  // Taking the batch first means events queued by a handler wait for the next call.
  events.swap(input.pending_pointer_);
  for (const PointerEvent& e : events) {
    input.pointer_ = e.screen;
    const Vec2 world = scene_.camera().screen_to_world(e.screen).xy();
    switch (e.kind) {
      case PointerEvent::Kind::move:
        update_hover(world);
        break;
      case PointerEvent::Kind::press: {
        input.held_ = true;
        pressed_now = true;
        update_hover(world);
        if (Node* button = button_at(world)) {
          pressed_button_ = button->ref();
          pressed_ = NodeRef();
          input.pressed_collider_ = NodeRef();
          break;
        }
        BoxCollider2D* c = scene_.collider_at(world);
        pressed_ = c ? c->node->ref() : NodeRef();
        input.pressed_collider_ = pressed_;
        send(pressed_.get(), &Behaviour::on_pointer_down);
        break;
      }
      case PointerEvent::Kind::release: {
        input.held_ = false;
        Node* button = pressed_button_.get();
        pressed_button_ = NodeRef();
        // A click needs the release over the button that took the press; sliding off cancels it.
        if (button && button_at(world) == button) button->button()->click();
        Node* target = pressed_.get();
        pressed_ = NodeRef();
        send(target, &Behaviour::on_pointer_up);
        update_hover(world);
        break;
      }
    }
  }
  input.went_down_ = pressed_now;
  // A press in this batch puts off the drag until the next call, and a press released in it leaves
  // held_ false.
  if (input.held_ && !pressed_now) send(pressed_.get(), &Behaviour::on_pointer_drag);
}

}  // namespace corvina
