// Frames of a scene full of colliders that nobody listens to, and of the same scene with a few
// listeners: 9,200, 92,000 and 920,000 colliders (a room's worth copied), none or some of
// them on nodes whose behaviours listen for overlaps.
//
// Goals: with no listener a frame costs the same at every size (the 920k frame at most 2x the
// 9.2k one, and at most 2 us); with listeners, the cost of finding out that someone listens
// grows with the listeners, not with all the colliders.
// Run: build/bench/corvina_bench --benchmark_filter=IdleColliders

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/type_builder.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

class Listener : public Behaviour {
  CORVINA_BEHAVIOUR(Listener);

 public:
  int heard = 0;
  void on_trigger_enter(Node&) override { ++heard; }
};
void Listener::describe(TypeBuilder<Listener>&) {}
CORVINA_DEFINE_BEHAVIOUR(Listener)

class ColliderField {
 public:
  ColliderField(int colliders, int listeners)
      : platform_(PlatformKind::desktop,
                  std::filesystem::temp_directory_path() / "corvina-bench-idle-colliders", 1,
                  [](std::string_view) {}),
        scene_(platform_) {
    Node& root = scene_.create_node("root", nullptr);
    // Rows of hotspots one unit apart; the listeners sit among them, spread over the field.
    const int stride = listeners > 0 ? colliders / listeners : 1;
    for (int i = 0; i < colliders; ++i) {
      Node& n = scene_.create_node("c", &root);
      n.set_local_position({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
      BoxCollider2D& c = n.add_collider();
      c.size = {0.5f, 0.5f};
      c.trigger = true;
      if (listeners > 0 && i % stride == stride / 2) n.add_behaviour<Listener>();
    }
    scene_.begin();
    scene_.step(1 / 60.0f);
  }
  void frame() { scene_.step(1 / 60.0f); }
  int listening() const { return static_cast<int>(scene_.listening_colliders().size()); }

 private:
  HeadlessPlatform platform_;
  Scene scene_;
};

void BM_IdleColliders(benchmark::State& state) {
  ColliderField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) field.frame();
  state.counters["listeners"] = field.listening();
  state.SetLabel(state.range(1) == 0 ? "goal <= 2 us, the same at every size"
                                     : "with listeners: every collider is placed");
}
BENCHMARK(BM_IdleColliders)
    ->ArgNames({"colliders", "listeners"})
    ->Args({9200, 0})
    ->Args({92000, 0})
    ->Args({920000, 0})
    ->Args({9200, 2})
    ->Args({9200, 20})
    ->Args({92000, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvina
