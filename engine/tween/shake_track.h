#pragma once
// Position shakes: a chain of offsets around the start position, walked at even pace, that
// ends back on the start position.

#include <vector>

#include "engine/tween/track.h"
#include "engine/tween/tween_random.h"

namespace corvina::tween_internal {

struct ShakeShape {
  Vec3 strength;          ///< The largest offset per axis.
  int vibrato = 10;       ///< Shakes per second.
  float randomness = 90;  ///< Degrees, 0 to 180.
  bool fade_out = true;
};

/// The offsets a shake of `duration` seconds visits after leaving the start: max(1,
/// round(vibrato * duration)) shakes, then 0 (back at the start). Each shake's direction is the
/// opposite of the one before, turned by a random angle of up to `randomness` degrees (the
/// first is random); in z it tilts the same way, and only when strength.z is not 0. Offsets
/// stay within strength on every axis; with fade_out the k-th of n shakes has (n - k) / n of it.
std::vector<Vec3> shake_offsets(TweenRandom& random, float duration, const ShakeShape& shape);

/// Walks start + the offsets in straight lines, one equal share of the pass per leg.
class ShakeTrack final : public Track {
 public:
  using Getter = ValueTrack<Vec3>::Getter;
  using Setter = ValueTrack<Vec3>::Setter;

  /// offsets as made by shake_offsets; get is called once, when the shake starts.
  ShakeTrack(Getter get, Setter set, std::vector<Vec3> offsets)
      : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)) {}

  bool capture() override { return get_(start_); }
  bool apply(float e, bool snapping) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 start_;
  std::vector<Vec3> offsets_;
};

}  // namespace corvina::tween_internal
