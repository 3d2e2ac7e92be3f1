#pragma once
// Shows the player what can be tapped: while Space is held, or while the eye button in the
// room's corner is pressed, every tappable hotspot, arrow and collectable of the room on show
// and of the open view gets a frame. "Tappable" is what the pointer would reach: a node on in
// the hierarchy with an enabled collider that is not a trigger, so nothing switched off is given
// away. Every place there that would take an item now in the bar (interaction/item_takers.h)
// gets, besides, marks of a second style: corner brackets in another colour, so the two read
// apart by shape as well as by colour. The frames are plain sprites under this behaviour's
// node, rebuilt every frame while held, and drawn above the rooms and views but below the menus.

#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class HotspotHighlight : public Behaviour {
  CORVINA_BEHAVIOUR(HotspotHighlight);

 public:
  /// The frames' colour and their edges' width in screen pixels.
  Color frame_color{1.0f, 0.85f, 0.2f, 0.95f};
  float edge_width = 3.0f;
  /// The colour of the corner marks round a place that takes an item now in the bar.
  Color taker_color{0.3f, 0.85f, 1.0f, 0.95f};
  /// The colour of the keyboard focus (interaction/KeyboardFocus.h): a double frame a little
  /// outside the box, a third shape beside the plain frame and the corner marks.
  Color focus_color{1.0f, 0.3f, 0.8f, 1.0f};
  int sorting_order = 480;
  /// The focus draws above the title and the open notebook, whose buttons it also goes to,
  /// and below the pause menu, under which it does not show.
  int focus_sorting_order = 940;
  /// Off: neither Space nor the eye shows anything (a scene that wants the search kept hard).
  bool enabled = true;

  void start() override;
  void frame_step() override;
  /// The eye button: pressed shows, released hides.
  void on_pointer_down() override { eye_held_ = true; }
  void on_pointer_up() override { eye_held_ = false; }

  /// The nodes framed in the latest frame, in tree order.
  const std::vector<NodeRef>& framed() const { return framed_; }
  /// The places given corner marks in the latest frame, in tree order.
  const std::vector<NodeRef>& marked_takers() const { return marked_; }
  /// What would be framed now, whether or not anything is held.
  std::vector<Node*> tappable_now() const;
  /// The places that would take an item now in the bar, whether or not anything is held.
  std::vector<Node*> takers_now() const;
  /// Draws the keyboard focus round `targets` (none: hides it), above the other frames; it
  /// shows while the keyboard holds a focus, Space or not.
  void show_focus(const std::vector<Node*>& targets);
  /// The nodes the focus frames are round now.
  const std::vector<NodeRef>& focus_framed() const { return focus_framed_; }

 private:
  struct Style;
  void show(const std::vector<Node*>& targets, const Style& style, std::vector<NodeRef>& pool,
            std::vector<NodeRef>& shown);
  Node& frame_node(std::vector<NodeRef>& pool, size_t index, const Style& style);

  corvina::Global* global_ = nullptr;
  bool eye_held_ = false;
  std::vector<NodeRef> framed_;
  std::vector<NodeRef> frames_;
  std::vector<NodeRef> marked_;
  std::vector<NodeRef> marks_;
  std::vector<NodeRef> focus_framed_;
  std::vector<NodeRef> focus_frames_;
};

}  // namespace corvina
