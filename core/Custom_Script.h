#pragma once
// Holds what several behaviours share for the pointer and for feedback: the cursor images and
// the particle effects that mark a use, an opening and a collection. While input is closed (an
// item flying into the bar, a room change, a pressed button, a solved puzzle closing) the pointer
// shows `busy_cursor`, so that a tap the game would drop in that time is never a surprise.

#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/parts.h"
#include "engine/platform.h"
#include "engine/type_builder.h"

namespace corvina {

class Custom_Script : public Behaviour {
  CORVINA_BEHAVIOUR(Custom_Script);

 public:
  /// Element 0 is the normal pointer, element 1 the pointer over a zoom hotspot.
  std::vector<Texture> cursor_arr;
  CursorMode cursorMode = CursorMode::automatic;
  Vec2 hotSpot{0, 0};
  /// The pointer while input is closed; none keeps the pointer as it is.
  Texture busy_cursor;
  /// Nodes carrying the particle effects: an item used, something opened, an object collected.
  NodeRef hit_eff;
  NodeRef open_eff;
  NodeRef obj_col_eff;
  /// A tap on something locked and a drop of the wrong item answer with a sound and a wobble
  /// (interaction/refusal_feedback.h); false keeps them silent and still.
  bool refusal_feedback = true;
  /// An item a puzzle uses up flies from its slot into the view (interaction/used_item_flight.h);
  /// false lets it vanish from the bar at once.
  bool used_item_flight = true;
  /// Two empty places the game has always kept and never used.
  std::array<NodeRef, 2> colliders{};

  void frame_step() override;

 private:
  bool showing_busy_ = false;
};

}  // namespace corvina
