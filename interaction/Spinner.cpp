#include "interaction/Spinner.h"

#include <cmath>

#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

void Spinner::describe(TypeBuilder<Spinner>& type) {
  type.field("degrees_per_second", &Spinner::degrees_per_second);
}
CORVINA_DEFINE_BEHAVIOUR(Spinner)

void Spinner::frame_step() {
  const Vec3 r = node().local_rotation();
  // Kept within a turn, so that a clock left running for hours keeps its precision.
  const float z = std::fmod(r.z + degrees_per_second * scene().delta_time(), 360.0f);
  node().set_local_rotation({r.x, r.y, z});
}

}  // namespace corvina
