#include "engine/tween/shake_track.h"

#include <algorithm>
#include <cmath>

namespace corvina::tween_internal {

std::vector<Vec3> shake_offsets(TweenRandom& random, float duration, const ShakeShape& shape) {
  const int shakes = std::max(1, static_cast<int>(std::lround(shape.vibrato * duration)));
  const float spread = std::clamp(shape.randomness, 0.0f, 180.0f);
  const bool tilts = shape.strength.z != 0;
  float heading = random.uniform(0, 360);
  float tilt = tilts ? random.uniform(-90, 90) : 0;
  std::vector<Vec3> offsets;
  offsets.reserve(static_cast<size_t>(shakes) + 1);
  for (int k = 0; k < shakes; ++k) {
    if (k > 0) {
      // Swinging back across the start each time is what makes it read as a shake rather than
      // a drift to one side.
      heading += 180 + random.uniform(-spread, spread);
      if (tilts) tilt = std::clamp(-tilt + random.uniform(-spread, spread), -90.0f, 90.0f);
    }
    const float share = shape.fade_out ? static_cast<float>(shakes - k) / shakes : 1.0f;
    const float flat = std::cos(tilt * kDegToRad);
    offsets.push_back({flat * std::cos(heading * kDegToRad) * shape.strength.x * share,
                       flat * std::sin(heading * kDegToRad) * shape.strength.y * share,
                       std::sin(tilt * kDegToRad) * shape.strength.z * share});
  }
  offsets.push_back({});
  return offsets;
}

bool ShakeTrack::apply(float e, bool snapping) {
  Vec3 value = start_;
  if (e > 0 && e < 1 && !offsets_.empty()) {
    // Leg i runs from offset i - 1 to offset i, the start counting as offset -1 (no offset).
    const float legs = static_cast<float>(offsets_.size());
    const float at = e * legs;
    const int leg = std::min(static_cast<int>(at), static_cast<int>(offsets_.size()) - 1);
    const Vec3 from = leg == 0 ? Vec3{} : offsets_[static_cast<size_t>(leg) - 1];
    value = start_ + lerp(from, offsets_[static_cast<size_t>(leg)], at - static_cast<float>(leg));
  }
  return set_(snapping ? snap(value) : value);
}

}  // namespace corvina::tween_internal
