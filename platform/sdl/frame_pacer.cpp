#include "platform/sdl/frame_pacer.h"

#include <cmath>

namespace corvina {

FramePacer::FramePacer(int refresh_rate) : period_(1.0 / (refresh_rate > 0 ? refresh_rate : 60)) {}

int FramePacer::wait_ms(double elapsed) const {
  const double rest = period_ - elapsed;
  return rest >= 0.001 ? static_cast<int>(std::lround(rest * 1000)) : 0;
}

}  // namespace corvina
