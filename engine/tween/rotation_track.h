#pragma once
// Euler rotations tweened the short way round.

#include "engine/tween/track.h"

namespace corvina::tween_internal {

/// end - start for one axis, wrapped into (-180, 180] degrees: the turn the short way round
/// (exactly half a turn goes forwards).
float shortest_turn(float start, float end);

/// Turns each axis from its start angle by shortest_turn(start, end), so no axis turns more
/// than 180 degrees; at the end of a forward pass the angles are set to the end angles exactly
/// as given (350 to 10 turns through 360 and ends reading 10).
class RotationTrack final : public Track {
 public:
  using Getter = ValueTrack<Vec3>::Getter;
  using Setter = ValueTrack<Vec3>::Setter;

  /// get is called once, when the tween starts; set on every step.
  RotationTrack(Getter get, Setter set, Vec3 end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  bool capture() override;
  bool apply(float e, bool snapping) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 start_;
  Vec3 turn_;
  Vec3 end_;
};

}  // namespace corvina::tween_internal
