#include "puzzles/Property.h"

#include "engine/node.h"

namespace corvina {

void Property::describe(TypeBuilder<Property>& type) {
  type.field("val", &Property::val);
  type.field("pro", &Property::pro);
  type.field("pos", &Property::pos);
  type.field("scale", &Property::scale);
  type.field("position", &Property::position);
  type.field("sort_order", &Property::sort_order);
}
CORVINA_DEFINE_BEHAVIOUR(Property)

void Property::wake() {
  const Vec3 s = node().local_scale();
  const Vec3 p = node().local_position();
  scale = {s.x, s.y};
  position = {p.x, p.y};
  if (const Sprite* sprite = node().sprite()) sort_order = sprite->sorting_order;
}

}  // namespace corvina
