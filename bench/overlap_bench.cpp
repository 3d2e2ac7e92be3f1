// Trigger overlaps in a room with 1x, 10x and 100x its active colliders. One room's worth is
// ten colliders: eight waiting targets in a row and two dragged items that listen, sliding
// along the row so that pairs begin and end every few frames. Copies of the room stand side
// by side, so that each item can reach as many targets at every size.
//
// Goal: 10x the colliders cost at most 12x as much a frame (BM_OverlapScaling's ratios).
// Run: build/bench/corvina_bench --benchmark_filter=Overlap

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_goal.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "engine/type_builder.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

class DraggedItem : public Behaviour {
  CORVINA_BEHAVIOUR(DraggedItem);

 public:
  int entered = 0;
  void on_trigger_enter(Node&) override { ++entered; }
  void on_trigger_exit(Node&) override {}
};
void DraggedItem::describe(TypeBuilder<DraggedItem>&) {}
CORVINA_DEFINE_BEHAVIOUR(DraggedItem)

constexpr float kRoomWidth = 12;

class OverlapRooms {
 public:
  explicit OverlapRooms(int rooms)
      : platform_(PlatformKind::desktop,
                  std::filesystem::temp_directory_path() / "corvina-bench-overlaps", 1,
                  [](std::string_view) {}),
        scene_(platform_) {
    Node& root = scene_.create_node("root", nullptr);
    for (int r = 0; r < rooms; ++r) {
      Node& room = scene_.create_node(concat("room", std::to_string(r)), &root);
      room.set_local_position({r * kRoomWidth, 0, 0});
      for (int t = 0; t < 8; ++t) {
        Node& target = scene_.create_node(concat("target", std::to_string(t)), &room);
        target.set_local_position({t * 1.5f, 0, 0});
        target.add_collider().trigger = true;
      }
      for (int i = 0; i < 2; ++i) {
        Node& item = scene_.create_node(concat("item", std::to_string(i)), &room);
        item.add_collider().size = {0.5f, 0.5f};
        item.add_behaviour<DraggedItem>();
        items_.push_back(&item);
      }
    }
    scene_.begin();
  }

  void frame() {
    ++frame_;
    for (size_t i = 0; i < items_.size(); ++i) {
      const float x = static_cast<float>((frame_ + static_cast<int>(i) * 37) % 120) / 10.0f;
      items_[i]->set_local_position({x, 0, 0});
    }
    scene_.step(1 / 60.0f);
  }

  int colliders() const { return static_cast<int>(scene_.active_colliders().size()); }

 private:
  HeadlessPlatform platform_;
  Scene scene_;
  std::vector<Node*> items_;
  int frame_ = 0;
};

void BM_Overlaps(benchmark::State& state) {
  OverlapRooms rooms(static_cast<int>(state.range(0)));
  for (auto _ : state) rooms.frame();
  state.counters["colliders"] = rooms.colliders();
  state.SetLabel("goal: BM_OverlapScaling's");
}
BENCHMARK(BM_Overlaps)->ArgName("rooms")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Seconds a frame, over frames run for about a fifth of a second.
double seconds_a_frame(int rooms) {
  OverlapRooms world(rooms);
  for (int i = 0; i < 20; ++i) world.frame();
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  int frames = 0;
  while (clock::now() - start < std::chrono::milliseconds(200)) {
    for (int i = 0; i < 10; ++i) world.frame();
    frames += 10;
  }
  return std::chrono::duration<double>(clock::now() - start).count() / frames;
}

void BM_OverlapScaling(benchmark::State& state) {
  double one = 0, ten = 0, hundred = 0;
  for (auto _ : state) {
    one = seconds_a_frame(1);
    ten = seconds_a_frame(10);
    hundred = seconds_a_frame(100);
  }
  state.counters["10x_vs_1x"] = ten / one;
  state.counters["100x_vs_10x"] = hundred / ten;
  state.SetLabel(bench::at_most("10x the colliders cost", ten / one, 12, "times") + "; " +
                 bench::at_most("100x cost 10x's", hundred / ten, 12, "times"));
}
BENCHMARK(BM_OverlapScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvina
