// A played particle effect shows a burst of sparks around its node for its duration.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/particle_burst.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

ParticleEffect played_at(double t, float duration = 1) {
  ParticleEffect e;
  e.duration = duration;
  e.started_at = t;
  e.play_count = 1;
  e.color = {1, 0.5f, 0, 1};
  return e;
}

TEST(ParticleBurstTest, SparksFlyOutShrinkAndFadeOverTheDuration) {
  const ParticleEffect e = played_at(10);
  const Vec2 origin{400, 240};
  const float ppu = 100;
  float previous_reach = -1, previous_alpha = 2, previous_size = 1e9f;
  for (double age : {0.1, 0.4, 0.7, 0.95}) {
    const auto sparks = burst_sparks(e, origin, ppu, 10 + age);
    ASSERT_EQ(sparks.size(), size_t(kSparksPerBurst)) << age;
    float reach = 0;
    for (const Spark& s : sparks) {
      const float d = std::hypot(s.screen.x - origin.x, s.screen.y - origin.y);
      EXPECT_LE(d, kBurstReach * ppu + 0.5f) << age;
      reach = std::max(reach, d);
    }
    EXPECT_GT(reach, previous_reach) << age;
    EXPECT_LT(sparks[0].color.a, previous_alpha) << age;
    EXPECT_LT(sparks[0].diameter, previous_size) << age;
    EXPECT_EQ(sparks[0].color.g, 0.5f);
    previous_reach = reach;
    previous_alpha = sparks[0].color.a;
    previous_size = sparks[0].diameter;
  }
}

TEST(ParticleBurstTest, NothingBeforeAPlayOrAfterTheBurst) {
  EXPECT_TRUE(burst_sparks(ParticleEffect{}, {0, 0}, 100, 5).empty()) << "never played";
  EXPECT_TRUE(burst_sparks(played_at(10), {0, 0}, 100, 11.01).empty()) << "over";
  EXPECT_TRUE(burst_sparks(played_at(10), {0, 0}, 100, 9.5).empty()) << "not yet";
}

TEST(ParticleBurstTest, SameBurstSamePathsEveryFrameAndANewPlayFliesOtherwise) {
  const ParticleEffect first = played_at(10);
  ParticleEffect second = played_at(12);
  second.play_count = 2;
  const auto a = burst_sparks(first, {0, 0}, 100, 10.5);
  const auto again = burst_sparks(first, {0, 0}, 100, 10.5);
  const auto b = burst_sparks(second, {0, 0}, 100, 12.5);
  ASSERT_EQ(a.size(), again.size());
  bool all_same = true, any_differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    all_same = all_same && a[i].screen == again[i].screen;
    any_differs = any_differs || !(a[i].screen == b[i].screen);
  }
  EXPECT_TRUE(all_same);
  EXPECT_TRUE(any_differs);
}

TEST(ParticleBurstTest, OnlyEffectsOfActiveNodesInTheirBurstAreDrawn) {
  TempFolder folder("corvina-bursts");
  HeadlessPlatform platform(PlatformKind::desktop, folder.path(), 1);
  Scene scene(platform);
  Node& root = scene.create_node("root", nullptr);
  Node& burning = scene.create_node("burning", &root);
  burning.add_particles() = played_at(1);
  Node& over = scene.create_node("over", &root);
  over.add_particles() = played_at(0, 0.5f);
  Node& off = scene.create_node("off", &root);
  off.add_particles() = played_at(1);
  off.set_active(false);
  const auto nodes = collect_bursts(root, 1.2);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0], &burning);
}

}  // namespace
}  // namespace corvina::testing
