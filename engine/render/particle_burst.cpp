/*
 * Computes a burst's sparks afresh from the play's start, its count and the current time, with no
 * state kept between frames. Hashes of the first two choose directions and speeds; age sets
 * distance, size and fade.
 */
#include "engine/render/particle_burst.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace corvina {

namespace {

// A small, well-mixed hash (splitmix64), so that each play gets its own fixed spark paths.
uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

float unit(uint64_t h) {
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

std::vector<Spark> burst_sparks(const ParticleEffect& effect, Vec2 origin, float pixels_per_unit,
                                double now) {
  std::vector<Spark> sparks;
  if (effect.started_at < 0 || effect.duration <= 0) return sparks;
  const double age = now - effect.started_at;
  if (age < 0 || age > effect.duration) return sparks;
  const float t = static_cast<float>(age / effect.duration);
  // Halfway through, t is 0.5 and 0.75 of the distance is covered.
  const float travelled = 1 - (1 - t) * (1 - t);  // fast out, slowing down
  uint64_t seed;
  std::memcpy(&seed, &effect.started_at, sizeof seed);
  seed = mix(seed ^ static_cast<uint64_t>(effect.play_count));
  sparks.reserve(kSparksPerBurst);
  for (int i = 0; i < kSparksPerBurst; ++i) {
    const uint64_t h = mix(seed + static_cast<uint64_t>(i));
    // A spark keeps to its own 15 degree slice, so the burst spreads all round.
    const float angle = (static_cast<float>(i) + unit(h)) * (2 * 3.14159265f / kSparksPerBurst);
    const float speed = 0.45f + 0.55f * unit(mix(h));
    const float reach = kBurstReach * speed * travelled * pixels_per_unit;
    Spark s;
    // Screen y grows downwards, hence the minus.
    s.screen = {origin.x + std::cos(angle) * reach, origin.y - std::sin(angle) * reach};
    s.diameter = effect.start_size * kSparkSizePerStartSize * pixels_per_unit * (1 - 0.6f * t);
    s.color = effect.color;
    s.color.a *= 1 - t;
    sparks.push_back(s);
  }
  return sparks;
}

}  // namespace corvina
