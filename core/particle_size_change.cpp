#include "core/particle_size_change.h"

#include "engine/node.h"

namespace corvina {

void particle_size_change::describe(TypeBuilder<particle_size_change>& type) {
  type.field("hSliderValue", &particle_size_change::hSliderValue);
}
CORVINA_DEFINE_BEHAVIOUR(particle_size_change)

void particle_size_change::start() {
  ps = node().particles();
}

void particle_size_change::frame_step() {
  if (ps) ps->start_size = hSliderValue;
}

}  // namespace corvina
