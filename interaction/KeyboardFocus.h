#pragma once
// Play without a pointer. Tab and Shift+Tab move a focus over what a tap can reach now and the
// places that take an item now in the bar (the sets the highlight frames and marks:
// interaction/HotspotHighlight.h), a close-up's buttons and the notebook's button; on the title
// or over the open notebook, over their buttons alone. All in reading order; Enter taps the
// focused node. The left and right arrows tap the bar's room arrows, the up and down arrows its
// scroll buttons. A number key 1 to 9 picks the n-th item shown in the bar, counted from the
// top; Enter then drags it onto the focused place, so the drop takes or refuses it as a drag
// would; the same number again taps the item instead (a note opens its view), and another
// number picks another item. The keys act through
// pointer events aimed as a player's finger would be, so whatever a press would reach there
// takes it, and nothing the pointer cannot do is done. The focus is drawn by the highlight
// behaviour on the same node, in its third style; the picked item gets the same frame. While
// the pause menu is open the keys are its own.

#include <vector>

#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class HotspotHighlight;

/// Sorts nodes in reading order of their tap points: rows from the top, a row holding the
/// nodes less than `row_height` world units below its highest one, each row left to right.
void sort_reading_order(std::vector<Node*>& nodes, float row_height);

class KeyboardFocus : public Behaviour {
  CORVINA_BEHAVIOUR(KeyboardFocus);

 public:
  /// Height of a row of the reading order, in world units (the camera shows 8 across).
  float row_height = 0.5f;
  bool enabled = true;

  void start() override;
  void frame_step() override;

  /// The focused node, or null.
  Node* focused() const { return focus_.get(); }
  /// The bar picture of the picked item, or null.
  Node* picked() const { return picked_.get(); }
  /// What Tab moves over now, in its order.
  std::vector<Node*> focus_order() const;
  /// The pictures of the items shown in the bar now, from the top.
  std::vector<Node*> bar_items_shown() const;

 private:
  void move_focus(int step);
  void tap(Node& target);
  void drag(Node& picture, Node& target);
  Vec2 aim(const Node& n) const;

  corvina::Global* global_ = nullptr;
  HotspotHighlight* highlight_ = nullptr;
  NodeRef focus_;
  NodeRef picked_;
  /// Whether the pause menu was open in the previous frame.
  bool was_paused_ = false;
  /// Pointer events still to send, one a frame, oldest first.
  std::vector<PointerEvent> pending_;
};

}  // namespace corvina
