#pragma once
// What a tween drives: a value read once when the tween starts and written on every step.
// Getters and setters report false when their target cannot be reached (a node without a
// sprite); the tween then dies quietly.

#include <cmath>
#include <functional>

#include "engine/math.h"

namespace corvina::tween_internal {

class Track {
 public:
  virtual ~Track() = default;
  /// Reads the start value. False when the target cannot take the tween.
  virtual bool capture() = 0;
  /// Writes the value at eased share e of the change (0 start, 1 end; overshooting eases go
  /// beyond), rounded to whole numbers when snapping. False when the target went away.
  virtual bool apply(float e, bool snapping) = 0;
};

inline float snap(float v) {
  return std::round(v);
}
inline Vec3 snap(Vec3 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

/// a to b by share e, landing on a and b themselves at 0 and 1 (plain lerp can miss b by a
/// rounding step, and a finished tween must read its end value back exactly).
template <class T>
T mix(const T& a, const T& b, float e) {
  if (e == 0) return a;
  if (e == 1) return b;
  return lerp(a, b, e);
}

/// A float or Vec3 tweened straight from its start value to an end value.
template <class T>
class ValueTrack final : public Track {
 public:
  using Getter = std::function<bool(T&)>;
  using Setter = std::function<bool(const T&)>;

  /// get is called once, when the tween starts; set on every step.
  ValueTrack(Getter get, Setter set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  bool capture() override { return get_(start_); }
  bool apply(float e, bool snapping) override {
    const T value = mix(start_, end_, e);
    return set_(snapping ? snap(value) : value);
  }

 private:
  Getter get_;
  Setter set_;
  T start_{};
  T end_;
};

}  // namespace corvina::tween_internal
