/*
 * Captures the start angles, fixes a signed turn per axis from them, and writes the start plus a
 * share of that turn.
 */
#include "engine/tween/rotation_track.h"

namespace corvina::tween_internal {

float shortest_turn(float start, float end) {
  float turn = std::fmod(end - start, 360.0f);
  if (turn > 180) turn -= 360;
  // From 350 to 10, fmod leaves -340, which becomes a turn of +20.
  if (turn <= -180) turn += 360;
  return turn;
}

bool RotationTrack::capture() {
  if (!get_(start_)) return false;
  turn_ = {shortest_turn(start_.x, end_.x), shortest_turn(start_.y, end_.y),
           shortest_turn(start_.z, end_.z)};
  return true;
}

bool RotationTrack::apply(float e, bool snapping) {
  const Vec3 value = e == 1 ? end_ : mix(start_, start_ + turn_, e);
  return set_(snapping ? snap(value) : value);
}

}  // namespace corvina::tween_internal
