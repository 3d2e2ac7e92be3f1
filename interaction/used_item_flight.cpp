#include "interaction/used_item_flight.h"

#include <cmath>
#include <string>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"
#include "interaction/box_add.h"
#include "interaction/scene_lookup.h"

namespace corvina {

namespace {

// How much larger one local unit of `n` is on screen than one of `base`, along x.
float scale_against(const Node& n, const Node& base) {
  const float own = std::fabs(n.world_transform().m[0][0]);
  const float theirs = std::fabs(base.world_transform().m[0][0]);
  return theirs > 1e-9f ? own / theirs : 1.0f;
}

}  // namespace

Node* fly_used_item(Global& global, int item, Vec3 to) {
  if (const Custom_Script* cs = global.Custom_Script.get(); cs && !cs->used_item_flight)
    return nullptr;
  const int index = Global::inv_arr.index_of(item);
  Node* boxes = global.Boxes.get();
  if (index < 0 || !boxes) return nullptr;
  const std::vector<Node*> slots = box_add::slots(*boxes);
  if (index >= static_cast<int>(slots.size())) return nullptr;
  const Node* picture = slots[static_cast<size_t>(index)]->find_child(std::to_string(item));
  if (!picture || !picture->sprite() || !picture->active_in_hierarchy()) return nullptr;

  Node& canvas = canvas_of(global);
  Scene& scene = global.scene();
  Node& flying = scene.create_node("used_item", &canvas);
  Sprite& look = flying.add_sprite();
  look = *picture->sprite();
  // Above the bar and the open view, as a dragged item is.
  look.sorting_order += 100;
  const float s = scale_against(*picture, canvas);
  flying.set_local_scale({s, s, 1});
  flying.set_world_position(picture->world_position());
  tween::move(flying, {to.x, to.y, flying.world_position().z}, kUsedItemFlightSeconds);
  tween::scale(flying, 0.0f, kUsedItemFlightSeconds);
  NodeRef ref = flying.ref();
  tween::fade(flying, 0, kUsedItemFlightSeconds).on_complete([ref, &scene] {
    if (Node* n = ref.get()) scene.destroy(*n);
  });
  return &flying;
}

}  // namespace corvina
