#include "core/SimpleRectangle.h"

#include "engine/node.h"

namespace corvina {

void SimpleRectangle::describe(TypeBuilder<SimpleRectangle>& type) {
  type.field("m_Texture", &SimpleRectangle::m_Texture);
}
CORVINA_DEFINE_BEHAVIOUR(SimpleRectangle)

void SimpleRectangle::on_enable() {
  sr = node().sprite();
  Node* source = m_Texture.get();
  if (!sr || !source || !source->raw_image()) return;
  sr->texture = source->raw_image()->texture;
  // A zero size is the texture's whole area at 100 pixels a unit.
  sr->size = {0, 0};
  sr->pivot = {0.5f, 0.5f};
}

}  // namespace corvina
