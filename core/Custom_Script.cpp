#include "core/Custom_Script.h"

namespace corvina {

void Custom_Script::describe(TypeBuilder<Custom_Script>& type) {
  type.field("cursor_arr", &Custom_Script::cursor_arr);
  type.field("cursorMode", &Custom_Script::cursorMode);
  type.field("hotSpot", &Custom_Script::hotSpot);
  type.field("hit_eff", &Custom_Script::hit_eff);
  type.field("open_eff", &Custom_Script::open_eff);
  type.field("obj_col_eff", &Custom_Script::obj_col_eff);
  type.field("refusal_feedback", &Custom_Script::refusal_feedback);
  type.field("used_item_flight", &Custom_Script::used_item_flight);
}
CORVINA_DEFINE_BEHAVIOUR(Custom_Script)

}  // namespace corvina
