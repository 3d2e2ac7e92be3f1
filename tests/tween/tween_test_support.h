#pragma once
// Plain values to tween in tests, so the tween machinery can be checked without a scene.

#include "engine/math.h"
#include "engine/tween/tween_manager.h"

namespace corvina::testing {

/// A tween of x towards end, reading and writing x itself.
inline Tween tween_value(TweenManager& m, float& x, float end, float duration) {
  return m.to([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
}

inline Tween tween_value(TweenManager& m, Vec3& v, Vec3 end, float duration) {
  return m.to([&v] { return v; }, [&v](Vec3 w) { v = w; }, end, duration);
}

/// Steps the manager `count` times by dt.
inline void run(TweenManager& m, float dt, int count) {
  for (int i = 0; i < count; ++i) m.step(dt);
}

}  // namespace corvina::testing
