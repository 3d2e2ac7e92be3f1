#include "interaction/bar_frame.h"

#include "core/global.h"
#include "engine/node.h"
#include "engine/tween/tweens.h"

namespace corvina {

float bar_height(const Global& global, const Node& n) {
  return n.world_position().y - global.shake_offset().y;
}

void move_bar_to(const Global& global, Node& boxes, float height, float duration) {
  float per_local_unit = 1.0f;
  if (const Node* parent = boxes.parent())
    per_local_unit = parent->world_transform().apply_linear({0, 1, 0}).y;
  if (per_local_unit == 0) return;
  const float local = boxes.local_position().y;
  tween::local_move_y(boxes, local + (height - bar_height(global, boxes)) / per_local_unit,
                      duration);
}

}  // namespace corvina
