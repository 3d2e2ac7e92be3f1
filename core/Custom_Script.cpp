#include "core/Custom_Script.h"

#include "core/global.h"
#include "engine/scene.h"

namespace corvina {

void Custom_Script::describe(TypeBuilder<Custom_Script>& type) {
  type.field("cursor_arr", &Custom_Script::cursor_arr);
  type.field("cursorMode", &Custom_Script::cursorMode);
  type.field("hotSpot", &Custom_Script::hotSpot);
  type.field("busy_cursor", &Custom_Script::busy_cursor);
  type.field("hit_eff", &Custom_Script::hit_eff);
  type.field("open_eff", &Custom_Script::open_eff);
  type.field("obj_col_eff", &Custom_Script::obj_col_eff);
  type.field("refusal_feedback", &Custom_Script::refusal_feedback);
  type.field("used_item_flight", &Custom_Script::used_item_flight);
}
CORVINA_DEFINE_BEHAVIOUR(Custom_Script)

void Custom_Script::frame_step() {
  const bool closed = !Global::mouse_enabled || Global::tween_val != 0;
  if (closed == showing_busy_ || busy_cursor.empty()) return;
  showing_busy_ = closed;
  // Input opens again on the normal pointer; a hotspot under it shows its own at the next move.
  if (closed)
    scene().platform().set_cursor(busy_cursor, hotSpot, cursorMode);
  else if (!cursor_arr.empty())
    scene().platform().set_cursor(cursor_arr[0], hotSpot, cursorMode);
}

}  // namespace corvina
