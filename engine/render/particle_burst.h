#pragma once
// The look of a particle effect: a burst of sparks that fly out from the effect's node, shrink
// and fade over the effect's duration. The sparks of one play follow the same paths in every
// frame, so a burst does not flicker, and differ from one play to the next.

#include <vector>

#include "engine/math.h"
#include "engine/parts.h"

namespace corvina {

struct Spark {
  Vec2 screen;         ///< Centre, screen pixels.
  float diameter = 0;  ///< Screen pixels.
  Color color;
};

/// Sparks in one burst.
constexpr int kSparksPerBurst = 24;
/// How far the fastest spark flies, in world units, by the end of the burst.
constexpr float kBurstReach = 0.9f;
/// A spark's diameter in world units for a start size of 1.
constexpr float kSparkSizePerStartSize = 0.12f;

/// The sparks of the burst that `effect` is showing at scene time `now`, around `origin`
/// (screen pixels), with `pixels_per_unit` screen pixels a world unit. Empty when the effect
/// has not been played or its latest burst is over.
std::vector<Spark> burst_sparks(const ParticleEffect& effect, Vec2 origin, float pixels_per_unit,
                                double now);

}  // namespace corvina
