#pragma once
// Routes pointer events to nodes. A press goes to the topmost collider under the pointer (see
// Scene::collider_at) unless a UI button lies there, which takes it instead; the release goes
// to the node where the press began, wherever the pointer is by then; while the pointer stays
// down, that node gets a drag call every frame after the press. Enter and exit follow the
// topmost collider under the pointer whenever the pointer moves, presses or releases. The
// collider a press went to is also kept for the frame (Input::pressed_collider), for the
// behaviours that pick by a point query: a press that a button took reaches no collider at all.

#include "engine/lifetime.h"
#include "engine/math.h"

namespace corvina {

class Input;
class Node;
class Scene;

class PointerRouter {
 public:
  explicit PointerRouter(Scene& scene) : scene_(scene) {}
  /// Consumes the pending pointer events in order, then sends the drag call.
  void process(Input& input);
  /// The topmost active UI button whose rectangle contains the world point, or null.
  Node* button_at(Vec2 world);

 private:
  void update_hover(Vec2 world);

  Scene& scene_;
  NodeRef pressed_;
  NodeRef pressed_button_;
  NodeRef hovered_;
};

}  // namespace corvina
